// The frame of top-level windows: geometry from the system metrics, the caption's colours, the
// close box, dragging by the caption, Alt+F4, minimising and restoring; and the colour table.
#include "user_fixture.h"

using namespace msgrec;
using namespace usertest;

namespace {

using Frame = UserTest;

constexpr DWORD kDialogLike = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

// The outer size is 200 by 100. The frame takes b from each side and the caption takes c from the
// top only, so the client origin on screen is (100 + b, 100 + b + c).
TEST_F(Frame, CaptionAndDialogFrameShapeTheClientArea) {
  HWND h = Top({100, 100, 300, 200}, kDialogLike);
  RECT client;
  GetClientRect(h, &client);
  int b = GetSystemMetrics(SM_CXDLGFRAME), c = GetSystemMetrics(SM_CYCAPTION);
  EXPECT_EQ(client.right, 200 - 2 * b);
  EXPECT_EQ(client.bottom, 100 - 2 * b - c);
  POINT p{0, 0};
  ClientToScreen(h, &p);
  EXPECT_EQ(p.x, 100 + b);
  EXPECT_EQ(p.y, 100 + b + c);
  RECT r = client;
  // The reverse calculation: growing the client rectangle by the same style must give back the
  // outer size of 200 by 100.
  AdjustWindowRectEx(&r, kDialogLike, FALSE, 0);
  EXPECT_EQ(r.right - r.left, 200);
  EXPECT_EQ(r.bottom - r.top, 100);
  // A child's client area carries no frame.
  HWND child = Child(h, {5, 5, 25, 15}, 1);
  GetClientRect(child, &r);
  EXPECT_EQ(r.right, 20);
  EXPECT_EQ(r.bottom, 10);
  // The child's position counts from the parent's client origin, so the parent's frame and caption
  // are added to its 5.
  GetWindowRect(child, &r);
  EXPECT_EQ(r.left, 100 + b + 5);
  EXPECT_EQ(r.top, 100 + b + c + 5);
}

TEST_F(Frame, HitTestFollowsTheFrame) {
  // With the window at the screen's origin, the screen points in the table are also offsets into
  // the window. For a width of 200, x = 187 falls in the close box and x = 1 on the frame, while x
  // = 300 lies outside.
  HWND h = Top({0, 0, 200, 100}, kDialogLike);
  struct Case {
    POINT p;
    LRESULT hit;
  } cases[] = {{{100, 60}, HTCLIENT}, {{100, 10}, HTCAPTION}, {{8, 10}, HTSYSMENU},
               {{187, 10}, HTCLOSE},  {{1, 50}, HTBORDER},    {{300, 50}, HTNOWHERE}};
  for (const Case &c : cases)
    EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(c.p.x, c.p.y)), c.hit) << c.p.x << "," << c.p.y;
}

TEST_F(Frame, CaptionShowsActivation) {
  HWND a = Top({0, 0, 200, 100}, kDialogLike);
  Pump();
  EXPECT_EQ(SurfacePixel(a, 100, 5), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(SurfacePixel(a, 0, 50), GetSysColor(COLOR_3DLIGHT));
  // Creating a second visible window activates it, so the first caption must be repainted in the
  // inactive colour although nothing else touched that window.
  HWND b = Top({300, 0, 400, 100}, kDialogLike);
  Pump();
  EXPECT_EQ(SurfacePixel(a, 100, 5), GetSysColor(COLOR_INACTIVECAPTION));
  EXPECT_EQ(SurfacePixel(b, 50, 5), GetSysColor(COLOR_ACTIVECAPTION));
}

TEST_F(Frame, CloseBoxSendsScCloseAndTheWindowCloses) {
  MessageRecorder rec;
  HWND h = rec.CreateParent("parent", kDialogLike, {0, 0, 200, 100});
  Pump();
  rec.Clear();
  // The activation, painting and positioning messages that go with closing are left out, so that
  // the sequence below shows just the path from the press to the destroyed window.
  rec.Ignore({WM_NCHITTEST, WM_SETCURSOR, WM_CAPTURECHANGED, WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS,
              WM_GETICON, WM_NCPAINT, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED});
  Button(187, 10, true);
  Button(187, 10, false);
  Pump();
  static const ExpectedMessage kSeq[] = {{WM_NCLBUTTONDOWN, kWParam, HTCLOSE},
                                         {WM_SYSCOMMAND, kWParam, SC_CLOSE},
                                         {WM_CLOSE},
                                         {WM_DESTROY},
                                         {WM_NCDESTROY}};
  EXPECT_TRUE(rec.Matches(kSeq));
  EXPECT_FALSE(IsWindow(h));
}

// The press alone must not close: the release decides, and here it comes over the client area at
// (100, 50).
TEST_F(Frame, PressOnTheCloseBoxReleasedElsewhereDoesNotClose) {
  HWND h = Top({0, 0, 200, 100}, kDialogLike);
  Button(187, 10, true);
  Move(100, 50);
  Button(100, 50, false);
  Pump();
  EXPECT_TRUE(IsWindow(h));
}

TEST_F(Frame, DraggingTheCaptionMovesTheWindow) {
  HWND h = Top({100, 100, 300, 200}, kDialogLike);
  Pump();
  // The point is 10 pixels below the window's top, inside the caption. From here to the release
  // the pointer travels (20, 40), which takes the corner from (100, 100) to (120, 140). Two moves
  // are sent so that an offset counted twice would show.
  Button(150, 110, true);
  Move(160, 130);
  Move(170, 150);
  Button(170, 150, false);
  Pump();
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r.left, 120);
  EXPECT_EQ(r.top, 140);
  EXPECT_EQ(r.right - r.left, 200);
  // The drag must not leave the mouse captured once the button is up.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Frame, AltF4Closes) {
  HWND h = Top({0, 0, 200, 100}, kDialogLike);
  Pump();
  // Keys go to the window with the focus, so without it the test would fail for another reason
  // than Alt+F4.
  ASSERT_EQ(GetFocus(), h);
  Key(VK_MENU, true);
  Key(VK_F4, true);
  // The queue is emptied while both keys are still down, so F4 is handled with Alt held. The
  // releases come after the window has closed.
  Pump();
  Key(VK_F4, false);
  Key(VK_MENU, false);
  Pump();
  EXPECT_FALSE(IsWindow(h));
}

TEST_F(Frame, MinimiseMakesAnIconAndAClickRestores) {
  MessageRecorder rec;
  HWND h = rec.CreateParent("parent", kDialogLike, {100, 100, 300, 200});
  HWND child = Child(h, {0, 0, 10, 10}, 1);
  Pump();
  rec.Clear();
  ShowWindow(h, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(h));
  RECT r;
  // As an icon the window has no frame: its client area is as wide as the window itself, 36
  // pixels.
  GetClientRect(h, &r);
  EXPECT_EQ(r.right, 36);
  EXPECT_EQ(r.bottom, 36);
  GetWindowRect(h, &r);
  EXPECT_EQ(r.right - r.left, 36);
  // With no frame around it, the child's 10 by 10 rectangle would cover (102, 102) on the icon.
  // The check fails only if the child is both visible and found there.
  EXPECT_FALSE(IsWindowVisible(child) && WindowFromPoint({102, 102}) == child);
  bool sawMinimized = false;
  // WM_SIZE must already be in the log when ShowWindow returns, since the queue has not been
  // pumped yet.
  for (const RecordedMessage &m : rec.Log()) sawMinimized |= m.msg == WM_SIZE && m.wParam == SIZE_MINIMIZED;
  EXPECT_TRUE(sawMinimized);
  Pump();
  // A single click is enough, 10 pixels into the icon. The size from before minimising, 200 by
  // 100, must have been kept for the restore.
  Button(110, 110, true);
  Button(110, 110, false);
  Pump();
  EXPECT_FALSE(IsIconic(h));
  GetWindowRect(h, &r);
  EXPECT_EQ(r.right - r.left, 200);
  EXPECT_EQ(r.bottom - r.top, 100);
}

TEST_F(Frame, SetTextAndIconsAreStored) {
  HWND h = Top({0, 0, 200, 100}, kDialogLike);
  HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
  // WM_SETICON returns the icon it replaces: none the first time, then the one just set. The big
  // and small icons are kept apart, so ICON_SMALL still gives 0 below.
  EXPECT_EQ(SendMessageA(h, WM_SETICON, ICON_BIG, LPARAM(icon)), 0);
  EXPECT_EQ(SendMessageA(h, WM_SETICON, ICON_BIG, LPARAM(icon)), LRESULT(icon));
  EXPECT_EQ(SendMessageA(h, WM_GETICON, ICON_BIG, 0), LRESULT(icon));
  EXPECT_EQ(SendMessageA(h, WM_GETICON, ICON_SMALL, 0), 0);
  HFONT font = HFONT(GetStockObject(DEFAULT_GUI_FONT));
  SendMessageA(h, WM_SETFONT, WPARAM(font), FALSE);
  EXPECT_EQ(SendMessageA(h, WM_GETFONT, 0, 0), LRESULT(font));
}

// A COLORREF holds blue in the high byte and red in the low one. So 0x800000 is dark blue, not
// dark red, and 0xE1FFFF is a pale yellow with full red and green.
TEST(SystemColours, ClassicSchemeInColorrefOrder) {
  struct Case {
    int index;
    COLORREF value;
  } cases[] = {{COLOR_BTNFACE, 0xC0C0C0},       {COLOR_BTNSHADOW, 0x808080},       {COLOR_BTNHIGHLIGHT, 0xFFFFFF},
               {COLOR_3DDKSHADOW, 0x000000},    {COLOR_3DLIGHT, 0xDFDFDF},         {COLOR_WINDOW, 0xFFFFFF},
               {COLOR_ACTIVECAPTION, 0x800000}, {COLOR_INACTIVECAPTION, 0x808080}, {COLOR_BACKGROUND, 0x808000},
               {COLOR_HIGHLIGHT, 0x800000},     {COLOR_INFOBK, 0xE1FFFF},          {COLOR_GRAYTEXT, 0x808080}};
  for (const Case &c : cases) EXPECT_EQ(GetSysColor(c.index), c.value) << c.index;
  // An index out of range gives 0, which is also the value of black, so the result alone cannot
  // tell a bad index from COLOR_3DDKSHADOW.
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(GetSysColor(1000), 0u);
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
}

// The metrics of the classic look on the one 1024 x 768 screen: scroll-bar arrows and thumbs as
// wide as the bar (16), caption and menu-bar buttons two pixels lower than their bar (18, 15 and
// 18), the maximised window the screen with its 4-pixel frame outside, the track limit the screen
// with frame and 2-pixel edge beyond it on each side.
TEST(SystemMetrics, ClassicLookOnItsOneScreen) {
  // The maximised width is 1024 + 2 * 4 = 1032 and the track limit 1024 + 2 * (4 + 2) = 1036; the
  // heights follow from 768 in the same way, as 776 and 780. An unknown index such as 9999 gives
  // 0.
  struct Case {
    int index;
    int value;
  } cases[] = {{SM_CYVTHUMB, 16},
               {SM_CXHTHUMB, 16},
               {SM_CYVSCROLL, 16},
               {SM_CXHSCROLL, 16},
               {SM_CXSMSIZE, 13},
               {SM_CYSMSIZE, 13},
               {SM_CXMENUSIZE, 16},
               {SM_CYMENUSIZE, 16},
               {SM_CXMAXTRACK, 1036},
               {SM_CYMAXTRACK, 780},
               {SM_CXMAXIMIZED, 1032},
               {SM_CYMAXIMIZED, 776},
               {SM_CXDRAG, 4},
               {SM_CYDRAG, 4},
               {SM_CXMENUCHECK, 13},
               {SM_CYMENUCHECK, 13},
               {SM_CXVIRTUALSCREEN, 1024},
               {SM_CYVIRTUALSCREEN, 768},
               {SM_CMONITORS, 1},
               {SM_CXFOCUSBORDER, 1},
               {SM_CYFOCUSBORDER, 1},
               {9999, 0}};
  for (const Case &c : cases) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
}

} // namespace
