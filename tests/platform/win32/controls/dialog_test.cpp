// The dialog manager seen from outside: windows built from templates, their layout in pixels,
// focus, the dialog keys and the modal loop.
#include "controls_fixture.h"
#include "w32/gdi_internal.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using test::DialogDef;
using test::ItemDef;
using test::TemplateBytes;

// The main dialog's shape: an extended template in 8 point "MS Sans Serif".
DialogDef MainLike() {
  DialogDef d;
  d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  d.cx = 177, d.cy = 105;
  d.caption = "KolvaneCtrlDemo";
  DWORD tbStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_BOTH | TBS_NOTICKS;
  d.items = {{tbStyle, 19, 18, 52, 44, 1002, TRACKBAR_CLASSA, "Slider1"},
             {tbStyle, 91, 7, 79, 73, 1001, TRACKBAR_CLASSA, "Slider2"},
             {WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 61, 84, 50, 14, IDOK, "Button", "OK"}};
  return d;
}

// Base units measured here from the font the template names.
void MeasureBaseUnits(int &bx, int &by) {
  HDC dc = GetDC(nullptr);
  LOGFONTA lf{};
  lf.lfHeight = -MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72);
  lf.lfCharSet = 1;
  strcpy(lf.lfFaceName, "MS Sans Serif");
  HFONT f = CreateFontIndirectA(&lf);
  HGDIOBJ old = SelectObject(dc, f);
  SIZE sz;
  GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &sz);
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  DeleteObject(f);
  ReleaseDC(nullptr, dc);
  bx = (sz.cx / 26 + 1) / 2;
  by = tm.tmHeight;
}

std::string ClassOf(HWND h) {
  char buf[64] = {};
  GetClassNameA(h, buf, sizeof buf);
  return buf;
}
std::string TextOf(HWND h) {
  char buf[256] = {};
  GetWindowTextA(h, buf, sizeof buf);
  return buf;
}

struct Dialog : ::testing::Test {
  void TearDown() override { test::DialogHook() = nullptr; }
};

TEST_F(Dialog, TemplateLaysOutInPixelsOfTheBaseUnits) {
  int bx, by;
  MeasureBaseUnits(bx, by);
  EXPECT_GE(bx, 5);
  EXPECT_LE(bx, 7);
  EXPECT_GE(by, 12);
  EXPECT_LE(by, 15);
  for (bool extended : {true, false}) {
    SCOPED_TRACE(extended ? "DLGTEMPLATEEX" : "DLGTEMPLATE");
    DialogDef def = MainLike();
    def.extended = extended;
    TemplateBytes t(def);
    HWND d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, nullptr, 0);
    ASSERT_TRUE(d);
    EXPECT_EQ(ClassOf(d), "#32770");
    EXPECT_EQ(TextOf(d), "KolvaneCtrlDemo");
    RECT client;
    GetClientRect(d, &client);
    EXPECT_EQ(client.right, MulDiv(177, bx, 4));
    EXPECT_EQ(client.bottom, MulDiv(105, by, 8));
    RECT mapped{19, 18, 19 + 52, 18 + 44};
    ASSERT_TRUE(MapDialogRect(d, &mapped));
    EXPECT_EQ(mapped.left, MulDiv(19, bx, 4));
    EXPECT_EQ(mapped.bottom, MulDiv(62, by, 8));

    HFONT font = HFONT(SendMessageA(d, WM_GETFONT, 0, 0));
    LOGFONTA lf{};
    ASSERT_TRUE(GetObjectA(font, sizeof lf, &lf));
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");

    // The controls come in template order, with their ids, classes, texts, styles and rectangles.
    HWND c = GetWindow(d, GW_CHILD);
    for (const ItemDef &it : def.items) {
      ASSERT_TRUE(c);
      SCOPED_TRACE(it.id);
      EXPECT_EQ(GetDlgCtrlID(c), it.id);
      EXPECT_EQ(ClassOf(c), it.className);
      EXPECT_EQ(TextOf(c), it.text);
      EXPECT_EQ(DWORD(GetWindowLongA(c, GWL_STYLE)) & ~DWORD(WS_VISIBLE | WS_DISABLED), it.style & ~DWORD(WS_VISIBLE));
      RECT r = test::ChildRect(c);
      EXPECT_EQ(r.left, MulDiv(it.x, bx, 4));
      EXPECT_EQ(r.top, MulDiv(it.y, by, 8));
      EXPECT_EQ(r.right - r.left, MulDiv(it.cx, bx, 4));
      EXPECT_EQ(r.bottom - r.top, MulDiv(it.cy, by, 8));
      // Every control is given the dialog's font; the trackbars keep none.
      EXPECT_EQ(HFONT(SendMessageA(c, WM_GETFONT, 0, 0)), it.className == TRACKBAR_CLASSA ? nullptr : font);
      c = GetWindow(c, GW_HWNDNEXT);
    }
    EXPECT_FALSE(c);
    DestroyWindow(d);
  }
}

// Where a dialog appears, as the real dialog manager places it: its client area goes to the
// template position, counted from the owner's client area, or from the screen with DS_ABSALIGN
// or without an owner; DS_CENTER centres the window in the work area (the whole 1024 x 768
// screen), DS_CENTERMOUSE on the pointer; and the window is kept inside the work area. The
// owner is frameless, its client area at 100, 80.
TEST_F(Dialog, PlacedAtTheTemplatePositionFromTheOwnerOrTheScreen) {
  int bx, by;
  MeasureBaseUnits(bx, by);
  const int kX = 40, kY = 24; // dialog units
  const int px = MulDiv(kX, bx, 4), py = MulDiv(kY, by, 8);
  enum Where { ClientAt, WindowAt, Centred, AgainstTheFarEdges };
  struct Case {
    const char *name;
    bool owned;
    DWORD style;
    short x, y;
    Where where;
    int left, top; // ClientAt, WindowAt: the point; Centred: the centre
  };
  const Case kCases[] = {
      {"unowned", false, 0, kX, kY, ClientAt, px, py},
      {"owned", true, 0, kX, kY, ClientAt, 100 + px, 80 + py},
      {"owned, DS_ABSALIGN", true, DS_ABSALIGN, kX, kY, ClientAt, px, py},
      {"owned, DS_CENTER", true, DS_CENTER, kX, kY, Centred, 512, 384},
      {"owned, DS_CENTERMOUSE", true, DS_CENTERMOUSE, kX, kY, Centred, 300, 200},
      {"unowned at 0, 0: the frame is kept on the screen", false, 0, 0, 0, WindowAt, 0, 0},
      {"before the screen's corner", false, 0, -100, -100, WindowAt, 0, 0},
      {"past the screen's far corner", true, 0, 2000, 2000, AgainstTheFarEdges, 0, 0},
  };
  msgrec::MessageRecorder rec;
  HWND owner = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {100, 80, 400, 280});
  w32::InputEvent move;
  move.kind = w32::InputEvent::MouseMove;
  move.screen = POINT{300, 200};
  w32::PostInputEvent(move);
  test::Pump(1); // the pointer gets there
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    DialogDef def = MainLike();
    def.style |= c.style;
    def.x = c.x, def.y = c.y;
    TemplateBytes t(def);
    HWND d = CreateDialogIndirectParamA(nullptr, t.get(), c.owned ? owner : nullptr, nullptr, 0);
    ASSERT_TRUE(d);
    RECT r;
    GetWindowRect(d, &r);
    POINT client{0, 0};
    ClientToScreen(d, &client);
    switch (c.where) {
    case ClientAt:
      EXPECT_EQ(client.x, c.left);
      EXPECT_EQ(client.y, c.top);
      break;
    case WindowAt:
      EXPECT_EQ(r.left, c.left);
      EXPECT_EQ(r.top, c.top);
      break;
    case Centred: // the middle of the window within half a pixel of the centre
      EXPECT_LE(std::abs(r.left + r.right - 2 * c.left), 1) << r.left;
      EXPECT_LE(std::abs(r.top + r.bottom - 2 * c.top), 1) << r.top;
      break;
    case AgainstTheFarEdges:
      EXPECT_EQ(r.right, 1024);
      EXPECT_EQ(r.bottom, 768);
      break;
    }
    DestroyWindow(d);
  }
}

// Bad templates are refused and leave no window and no font behind.
TEST_F(Dialog, BadTemplatesLeaveNothingBehind) {
  size_t windows = w32::LiveWindowCount(), fonts = w32::gdi::GetLiveCounts().fonts;
  DialogDef unknown = MainLike();
  unknown.items.push_back({WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, 5, "NoSuchClass", ""});
  TemplateBytes t(unknown);
  EXPECT_FALSE(CreateDialogIndirectParamA(nullptr, t.get(), nullptr, nullptr, 0));
  EXPECT_FALSE(CreateDialogIndirectParamA(nullptr, nullptr, nullptr, nullptr, 0));
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(4711), nullptr, nullptr, 0), -1);
  EXPECT_EQ(w32::LiveWindowCount(), windows);
  EXPECT_EQ(w32::gdi::GetLiveCounts().fonts, fonts);

  TemplateBytes good(MainLike());
  HWND d = CreateDialogIndirectParamA(nullptr, good.get(), nullptr, nullptr, 0);
  ASSERT_TRUE(d);
  DestroyWindow(d);
  EXPECT_EQ(w32::gdi::GetLiveCounts().fonts, fonts); // the dialog font goes with the dialog
}

// The dialog procedure comes in once the window is made: its first message is WM_SETFONT, or
// WM_INITDIALOG without a template font; the window's creation and its controls' never reach it.
TEST_F(Dialog, ProcedureStartsWithTheFontOrWithInitDialog) {
  for (bool withFont : {true, false}) {
    SCOPED_TRACE(withFont ? "DS_SETFONT" : "no DS_SETFONT");
    std::vector<UINT> seen;
    test::DialogHook() = [&](HWND, UINT m, WPARAM, LPARAM) -> INT_PTR {
      seen.push_back(m);
      return FALSE;
    };
    DialogDef def = MainLike();
    if (!withFont) def.style &= ~DWORD(DS_SETFONT);
    TemplateBytes t(def);
    HWND d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, test::HookProc, 0);
    ASSERT_TRUE(d);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), UINT(withFont ? WM_SETFONT : WM_INITDIALOG));
    for (UINT m : {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY})
      EXPECT_EQ(std::count(seen.begin(), seen.end(), m), 0) << msgrec::MessageName(m);
    DestroyWindow(d);
  }
}

// The dialog has the three-dimensional look, clips its siblings, is a control parent with the
// window edge; its controls do not notify it of their creation and destruction.
TEST_F(Dialog, ManagerAddsItsStyles) {
  for (bool extended : {true, false}) {
    SCOPED_TRACE(extended ? "DLGTEMPLATEEX" : "DLGTEMPLATE");
    DialogDef def = MainLike(); // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT
    def.extended = extended;
    TemplateBytes t(def);
    HWND d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, nullptr, 0);
    ASSERT_TRUE(d);
    EXPECT_EQ(DWORD(GetWindowLongA(d, GWL_STYLE)), 0x84C800C4u);
    EXPECT_EQ(DWORD(GetWindowLongA(d, GWL_EXSTYLE)),
              DWORD(WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME));
    for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      EXPECT_EQ(DWORD(GetWindowLongA(c, GWL_EXSTYLE)), DWORD(WS_EX_NOPARENTNOTIFY)) << GetDlgCtrlID(c);
    DestroyWindow(d);
  }
}

// A DLGTEMPLATE's control ids are WORDs: 0xFFFF reads back as 65535 and -1 finds nothing. The
// extended template keeps 32 bits.
TEST_F(Dialog, TemplateIdsAreWordsUnlessExtended) {
  struct Case {
    bool extended;
    int readBack;
  } cases[] = {{false, 65535}, {true, -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.extended ? "DLGTEMPLATEEX" : "DLGTEMPLATE");
    DialogDef def = MainLike();
    def.extended = c.extended;
    def.items = {{WS_CHILD | WS_VISIBLE, 5, 5, 40, 8, -1, "Static", "s"}};
    TemplateBytes t(def);
    HWND d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, nullptr, 0);
    ASSERT_TRUE(d);
    HWND s = GetWindow(d, GW_CHILD);
    EXPECT_EQ(GetDlgCtrlID(s), c.readBack);
    EXPECT_EQ(GetWindowLongA(s, GWL_ID), c.readBack);
    EXPECT_EQ(GetDlgItem(d, c.readBack), s);
    EXPECT_EQ(GetDlgItem(d, -1) == s, c.extended);
    DestroyWindow(d);
  }
}

// Without DS_SETFONT neither the dialog nor its controls answer a font (they draw in the system
// font), and the dialog units are the system font's.
TEST_F(Dialog, WithoutATemplateFontNoFontIsAnswered) {
  for (bool withFont : {true, false}) {
    SCOPED_TRACE(withFont ? "DS_SETFONT" : "no DS_SETFONT");
    DialogDef def = MainLike();
    if (!withFont) def.style &= ~DWORD(DS_SETFONT);
    TemplateBytes t(def);
    HWND d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, nullptr, 0);
    ASSERT_TRUE(d);
    HFONT font = HFONT(SendMessageA(d, WM_GETFONT, 0, 0));
    EXPECT_EQ(font != nullptr, withFont);
    EXPECT_EQ(HFONT(SendDlgItemMessageA(d, IDOK, WM_GETFONT, 0, 0)), font);
    if (!withFont) {
      RECT r{0, 0, 4, 8};
      MapDialogRect(d, &r);
      LONG units = GetDialogBaseUnits();
      EXPECT_EQ(r.right, LOWORD(units));
      EXPECT_EQ(r.bottom, HIWORD(units));
    }
    DestroyWindow(d);
  }
}

// A dialog for the keys: tab stops A, trackbar, OK, Cancel; a static and a disabled button
// between them are skipped.
DialogDef KeysDialog() {
  DialogDef d;
  d.cx = 200, d.cy = 100;
  DWORD tab = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  d.items = {{tab, 5, 5, 40, 14, 10, "Button", "A"},
             {WS_CHILD | WS_VISIBLE, 5, 25, 40, 8, 11, "Static", "text"},
             {DWORD(tab | WS_DISABLED), 50, 5, 40, 14, 12, "Button", "B"},
             {tab, 5, 40, 100, 20, 13, TRACKBAR_CLASSA, ""},
             {DWORD(tab | BS_DEFPUSHBUTTON), 100, 80, 40, 14, IDOK, "Button", "OK"},
             {tab, 150, 80, 40, 14, IDCANCEL, "Button", "Cancel"}};
  return d;
}

struct DialogKeys : Dialog {
  HWND d = nullptr;
  std::vector<int> commands;
  HWND initFocus = nullptr;
  void SetUp() override {
    test::DialogHook() = [this](HWND, UINT m, WPARAM w, LPARAM) -> INT_PTR {
      if (m == WM_INITDIALOG) {
        initFocus = HWND(w);
        return TRUE;
      }
      if (m == WM_COMMAND && HIWORD(w) == BN_CLICKED) {
        commands.push_back(LOWORD(w));
        return TRUE;
      }
      return FALSE;
    };
    DialogDef def = KeysDialog();
    def.style |= WS_VISIBLE;
    TemplateBytes t(def);
    d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, test::HookProc, 0);
    ASSERT_TRUE(d);
  }
  void TearDown() override {
    if (IsWindow(d)) DestroyWindow(d);
    Dialog::TearDown();
  }
  int FocusId() { return GetDlgCtrlID(GetFocus()); }
};

// WM_INITDIALOG names the first tab stop (the dialog is still hidden then); TRUE focuses it.
TEST_F(DialogKeys, InitDialogTrueFocusesTheFirstTabStop) {
  EXPECT_EQ(initFocus, GetDlgItem(d, 10));
  EXPECT_EQ(FocusId(), 10);
}

TEST_F(DialogKeys, TabCyclesTabStopsInTemplateOrder) {
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    test::TypeKeys(d, {VK_TAB});
    seen.push_back(FocusId());
  }
  EXPECT_EQ(seen, (std::vector<int>{13, IDOK, IDCANCEL, 10, 13}));
  seen.clear();
  for (int i = 0; i < 3; ++i) {
    test::TypeKeys(d, {VK_TAB}, /*shift=*/true);
    seen.push_back(FocusId());
  }
  EXPECT_EQ(seen, (std::vector<int>{10, IDCANCEL, IDOK}));
  EXPECT_TRUE(commands.empty());
}

// Enter clicks a focused push button, else the default one; Escape and closing mean Cancel.
TEST_F(DialogKeys, EnterEscapeAndClose) {
  struct Case {
    int focus;
    UINT vk;
    int command;
  } cases[] = {{13, VK_RETURN, IDOK},
               {IDCANCEL, VK_RETURN, IDCANCEL},
               {10, VK_RETURN, 10},
               {13, VK_ESCAPE, IDCANCEL},
               {IDOK, VK_ESCAPE, IDCANCEL}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.focus);
    SendMessageA(d, WM_NEXTDLGCTL, WPARAM(GetDlgItem(d, c.focus)), TRUE);
    ASSERT_EQ(FocusId(), c.focus);
    commands.clear();
    test::TypeKeys(d, {c.vk});
    EXPECT_EQ(commands, std::vector<int>{c.command});
  }
  // Closing posts Cancel's command, from the Cancel button, to come after WM_CLOSE has returned.
  commands.clear();
  SendMessageA(d, WM_CLOSE, 0, 0);
  EXPECT_TRUE(commands.empty());
  MSG posted{};
  ASSERT_TRUE(PeekMessageA(&posted, d, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(posted.wParam, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  EXPECT_EQ(HWND(posted.lParam), GetDlgItem(d, IDCANCEL));
  DispatchMessageA(&posted);
  EXPECT_EQ(commands, std::vector<int>{IDCANCEL});

  // DM_SETDEFID moves Enter's target.
  SendMessageA(d, DM_SETDEFID, IDCANCEL, 0);
  EXPECT_EQ(SendMessageA(d, DM_GETDEFID, 0, 0), MAKELRESULT(IDCANCEL, DC_HASDEFID));
  SendMessageA(d, WM_NEXTDLGCTL, WPARAM(GetDlgItem(d, 13)), TRUE);
  commands.clear();
  test::TypeKeys(d, {VK_RETURN});
  EXPECT_EQ(commands, std::vector<int>{IDCANCEL});
}

// A control that wants arrows gets them, and the page keys too; the focus stays.
TEST_F(DialogKeys, ArrowsAndPageKeysReachTheTrackbar) {
  HWND tb = GetDlgItem(d, 13);
  SendMessageA(d, WM_NEXTDLGCTL, WPARAM(tb), TRUE);
  test::TypeKeys(d, {VK_RIGHT, VK_RIGHT, VK_NEXT});
  EXPECT_EQ(SendMessageA(tb, TBM_GETPOS, 0, 0), 22);
  EXPECT_EQ(GetFocus(), tb);
}

TEST_F(DialogKeys, FocusedPushButtonTakesTheDefaultLook) {
  HWND ok = GetDlgItem(d, IDOK), cancel = GetDlgItem(d, IDCANCEL);
  SendMessageA(d, WM_NEXTDLGCTL, WPARAM(cancel), TRUE);
  EXPECT_EQ(GetWindowLongA(cancel, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongA(ok, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  SendMessageA(d, WM_NEXTDLGCTL, WPARAM(GetDlgItem(d, 13)), TRUE);
  EXPECT_EQ(GetWindowLongA(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongA(cancel, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

// The dialog manager's own focus moves leave the default look alone: A, a plain push button and
// the first tab stop, gets the focus as the dialog starts and again when it is activated anew,
// while OK keeps the look.
TEST_F(DialogKeys, FocusGivenAtTheStartOrOnActivationLeavesTheDefaultLook) {
  HWND a = GetDlgItem(d, 10), ok = GetDlgItem(d, IDOK);
  auto looks = [&] {
    return std::vector<long>{GetWindowLongA(a, GWL_STYLE) & BS_TYPEMASK, GetWindowLongA(ok, GWL_STYLE) & BS_TYPEMASK};
  };
  const std::vector<long> kOkDefault{BS_PUSHBUTTON, BS_DEFPUSHBUTTON};
  EXPECT_EQ(GetFocus(), a);
  EXPECT_EQ(looks(), kOkDefault);
  msgrec::MessageRecorder rec;
  HWND other = rec.CreateParent("other", WS_POPUP | WS_VISIBLE, {300, 0, 350, 50});
  ASSERT_EQ(GetActiveWindow(), other);
  SetActiveWindow(d);
  EXPECT_EQ(GetFocus(), a);
  EXPECT_EQ(looks(), kOkDefault);
  DestroyWindow(other);
}

// What the dialog keys ask, as "window message" lines: every message the dialog manager sends the
// dialog and its controls on the way, but for painting and the keys themselves.
std::vector<std::string> Asked(const msgrec::MessageRecorder &rec) {
  std::vector<std::string> out;
  for (const auto &r : rec.Log()) {
    std::string name = r.msg == DM_GETDEFID ? "DM_GETDEFID" : msgrec::MessageName(r.msg);
    if (r.msg == WM_GETDLGCODE) name += r.wParam ? " key" : " 0";
    if (r.msg == WM_GETDLGCODE || r.msg == WM_NEXTDLGCTL || r.msg == WM_SETFOCUS || r.msg == WM_KILLFOCUS ||
        r.msg == DM_GETDEFID || r.msg == WM_COMMAND || r.msg == BM_SETSTYLE)
      out.push_back(r.who + " " + name);
  }
  return out;
}

// Tab is WM_NEXTDLGCTL to the dialog, which asks only the control that gets the focus; Enter asks
// the focused control what it is before it asks the dialog for its default button.
TEST_F(DialogKeys, TabAndEnterAskOnlyTheControlsTheyConcern) {
  msgrec::MessageRecorder rec;
  rec.Watch(d, "dialog");
  const std::pair<int, const char *> kWatched[] = {
      {10, "A"}, {11, "static"}, {13, "tb"}, {IDOK, "OK"}, {IDCANCEL, "Cancel"}};
  for (const auto &[id, name] : kWatched) rec.Watch(GetDlgItem(d, id), name);
  SendMessageA(d, WM_NEXTDLGCTL, WPARAM(GetDlgItem(d, 13)), TRUE);
  struct Case {
    const char *what;
    UINT vk;
    bool shift;
    std::vector<std::string> asked;
  } cases[] = {
      {"Tab from the trackbar",
       VK_TAB,
       false,
       {"tb WM_GETDLGCODE key", "dialog WM_NEXTDLGCTL", "OK WM_GETDLGCODE 0", "tb WM_KILLFOCUS", "OK WM_SETFOCUS",
        "OK WM_GETDLGCODE 0"}},
      {"Shift+Tab back to it (Shift itself is asked about first)",
       VK_TAB,
       true,
       {"OK WM_GETDLGCODE key", "OK WM_GETDLGCODE key", "dialog WM_NEXTDLGCTL", "tb WM_GETDLGCODE 0", "OK WM_KILLFOCUS",
        "tb WM_SETFOCUS", "tb WM_GETDLGCODE 0", "OK WM_GETDLGCODE 0"}},
      {"Enter on the trackbar",
       VK_RETURN,
       false,
       {"tb WM_GETDLGCODE key", "tb WM_GETDLGCODE 0", "dialog DM_GETDEFID", "dialog WM_COMMAND"}},
  };
  for (const Case &c : cases) {
    rec.Clear();
    test::TypeKeys(d, {c.vk}, c.shift);
    EXPECT_EQ(Asked(rec), c.asked) << c.what;
  }
}

// DM_SETDEFID gives the new default button the default look at once, also from a focused push
// button that had it.
TEST_F(DialogKeys, SetDefIdMovesTheDefaultLookAtOnce) {
  auto kind = [&](int id) { return GetWindowLongA(GetDlgItem(d, id), GWL_STYLE) & BS_TYPEMASK; };
  for (int focus : {13, 10}) {
    SCOPED_TRACE(focus);
    SendMessageA(d, DM_SETDEFID, IDOK, 0);
    SendMessageA(d, WM_NEXTDLGCTL, WPARAM(GetDlgItem(d, focus)), TRUE);
    ASSERT_EQ(kind(focus == 10 ? 10 : IDOK), BS_DEFPUSHBUTTON);
    SendMessageA(d, DM_SETDEFID, IDCANCEL, 0);
    EXPECT_EQ(kind(IDCANCEL), BS_DEFPUSHBUTTON);
    EXPECT_EQ(kind(IDOK), BS_PUSHBUTTON);
    EXPECT_EQ(kind(10), BS_PUSHBUTTON);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), focus);
  }
}

TEST_F(Dialog, InitDialogFalseKeepsTheProceduresFocus) {
  test::DialogHook() = [](HWND h, UINT m, WPARAM, LPARAM) -> INT_PTR {
    if (m != WM_INITDIALOG) return FALSE;
    SetFocus(GetDlgItem(h, IDCANCEL));
    return FALSE;
  };
  DialogDef def = KeysDialog();
  def.style |= WS_VISIBLE;
  TemplateBytes t(def);
  HWND d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, test::HookProc, 0);
  ASSERT_TRUE(d);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);
  DestroyWindow(d);
}

// What a dialog procedure answers to a colour query is the brush itself, not DWLP_MSGRESULT; a
// static of the dialog paints with it.
TEST_F(Dialog, ProceduresColourAnswerIsTheBrush) {
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  test::DialogHook() = [green](HWND, UINT m, WPARAM w, LPARAM) -> INT_PTR {
    if (m == WM_INITDIALOG) return TRUE;
    if (m == WM_CTLCOLORSTATIC) return INT_PTR(green);
    return FALSE;
  };
  DialogDef def = KeysDialog();
  def.style |= WS_VISIBLE;
  TemplateBytes t(def);
  HWND d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, test::HookProc, 0);
  ASSERT_TRUE(d);
  HWND s = GetDlgItem(d, 11);
  EXPECT_EQ(HBRUSH(SendMessageA(d, WM_CTLCOLORSTATIC, 0, LPARAM(s))), green);
  UpdateWindow(s);
  HDC dc = GetDC(s);
  RECT r;
  GetClientRect(s, &r);
  EXPECT_EQ(GetPixel(dc, r.right - 1, r.bottom - 1), RGB(0, 255, 0));
  ReleaseDC(s, dc);
  DestroyWindow(d);
  DeleteObject(green);
}

// The modal loop: owner disabled while it runs, WM_INITDIALOG's lParam is the caller's, Enter
// from a person's keyboard ends it with EndDialog's value, and the owner gets its input back.
TEST_F(Dialog, ModalLoopDisablesTheOwnerAndReturnsTheResult) {
  msgrec::MessageRecorder rec;
  HWND owner = rec.CreateParent("parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 300});
  size_t windows = w32::LiveWindowCount();
  bool ownerEnabledInside = true;
  LPARAM initParam = 0;
  test::DialogHook() = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> INT_PTR {
    if (m == WM_INITDIALOG) {
      initParam = l;
      w32::InputEvent e;
      e.kind = w32::InputEvent::KeyDown;
      e.vk = VK_RETURN;
      w32::PostInputEvent(e);
      return TRUE;
    }
    if (m == WM_COMMAND && LOWORD(w) == IDOK) {
      ownerEnabledInside = IsWindowEnabled(owner);
      EndDialog(h, 4242);
      return TRUE;
    }
    return FALSE;
  };
  DialogDef def = KeysDialog();
  def.items.erase(def.items.begin()); // the trackbar is the first tab stop: Enter means OK
  TemplateBytes t(def);
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.get(), owner, test::HookProc, 77), 4242);
  EXPECT_EQ(initParam, 77);
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(w32::LiveWindowCount(), windows);
}

// A dialog ended while it initialises is never shown and returns at once.
TEST_F(Dialog, EndDialogDuringInitReturnsAtOnce) {
  bool shown = false;
  test::DialogHook() = [&](HWND h, UINT m, WPARAM w, LPARAM) -> INT_PTR {
    if (m == WM_SHOWWINDOW && w) shown = true;
    if (m != WM_INITDIALOG) return FALSE;
    EndDialog(h, 9);
    return TRUE;
  };
  TemplateBytes t(KeysDialog());
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.get(), nullptr, test::HookProc, 0), 9);
  EXPECT_FALSE(shown);
}

// Without a dialog procedure OK and Cancel end the dialog themselves.
TEST_F(Dialog, WithoutProcedureCancelEndsTheDialog) {
  w32::InputEvent e;
  e.kind = w32::InputEvent::KeyDown;
  e.vk = VK_ESCAPE;
  w32::PostInputEvent(e);
  TemplateBytes t(KeysDialog());
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.get(), nullptr, nullptr, 0), IDCANCEL);
}

} // namespace

namespace {

using namespace msgrec;

// A key as a person presses it, taken by whatever loop runs next.
void PressKey(UINT vk) {
  w32::InputEvent e;
  e.kind = w32::InputEvent::KeyDown;
  e.vk = vk;
  w32::PostInputEvent(e);
  e.kind = w32::InputEvent::KeyUp;
  w32::PostInputEvent(e);
}

// A box with one button that Escape (Cancel) ends with EndDialog.
DialogDef BoxDialog() {
  DialogDef d;
  d.items = {{WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 5, 40, 14, IDOK, "Button", "OK"}};
  return d;
}

// A window that only activates and takes the focus.
HWND PlainTop(RECT r) {
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "DialogTestPlain";
    return RegisterClassA(&wc) != 0;
  }();
  (void)registered;
  return CreateWindowExA(0, "DialogTestPlain", "", WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
}

INT_PTR EndsOnCancel(HWND h, UINT m, WPARAM w, LPARAM) {
  if (m == WM_INITDIALOG) return TRUE;
  if (m != WM_COMMAND || LOWORD(w) != IDCANCEL) return FALSE;
  EndDialog(h, IDCANCEL);
  return TRUE;
}

TEST_F(Dialog, TheFocusOnItsFirstControlActivatesADialogStillHidden) {
  test::DialogHook() = EndsOnCancel; // WM_INITDIALOG answers TRUE
  TemplateBytes t(KeysDialog());
  HWND d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, test::HookProc, 0);
  ASSERT_TRUE(d);
  EXPECT_FALSE(IsWindowVisible(d));
  EXPECT_EQ(GetActiveWindow(), d);
  EXPECT_EQ(GetFocus(), GetDlgItem(d, 10));
  DestroyWindow(d);
}

// As a framework ends its own modal dialog: EndDialog on a modeless one whose owner the
// framework disabled gives the owner its input and the activation back at once.
TEST_F(Dialog, EndDialogEnablesAndActivatesTheOwner) {
  HWND owner = PlainTop({0, 0, 300, 200});
  EnableWindow(owner, FALSE);
  test::DialogHook() = EndsOnCancel;
  TemplateBytes t(BoxDialog());
  HWND d = CreateDialogIndirectParamA(nullptr, t.get(), owner, test::HookProc, 0);
  ASSERT_TRUE(d);
  ShowWindow(d, SW_SHOWNORMAL);
  ASSERT_EQ(GetActiveWindow(), d);
  EXPECT_TRUE(EndDialog(d, IDOK));
  EXPECT_FALSE(IsWindowVisible(d));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_EQ(GetFocus(), owner);
  DestroyWindow(d);
  DestroyWindow(owner);
}

// The owner is disabled before the box exists, so it loses the activation to a box it cannot
// reach; at the end the box holds the focus itself until the owner, enabled first, is active.
TEST_F(Dialog, AModalBoxDisablesItsOwnerBeforeItIsMadeAndHoldsTheFocusItselfAsItEnds) {
  msgrec::MessageRecorder rec;
  HWND owner = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 400, 300});
  rec.Only(
      {WM_CANCELMODE, WM_ENABLE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS, WM_INITDIALOG, WM_DESTROY});
  rec.Clear();
  HWND box = nullptr, ok = nullptr;
  test::DialogHook() = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> INT_PTR {
    if (m == WM_INITDIALOG) {
      box = h, ok = GetDlgItem(h, IDOK);
      rec.Mark(WM_INITDIALOG, "box");
      rec.Watch(h, "box");
      PressKey(VK_ESCAPE);
    }
    return EndsOnCancel(h, m, w, l);
  };
  TemplateBytes t(BoxDialog());
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.get(), owner, test::HookProc, 0), IDCANCEL);
  const ExpectedMessage kSeq[] = {
      {WM_CANCELMODE, kParent},
      {WM_KILLFOCUS, kParent | kWParam, 0}, // the owner had the focus itself
      {WM_ENABLE, kParent | kWParam, FALSE},
      {WM_INITDIALOG, 0, 0, 0, "box"},
      {WM_NCACTIVATE, kParent | kWParam, FALSE},
      {WM_ACTIVATE, kParent | kWParam | kLParam, WA_INACTIVE, LPARAM(box)},
      {WM_NCACTIVATE, kWParam, TRUE, 0, "box"},
      {WM_ACTIVATE, kWParam | kLParam, WA_ACTIVE, LPARAM(owner), "box"},
      // Escape
      {WM_ENABLE, kParent | kWParam, TRUE},
      {WM_SETFOCUS, kWParam, WPARAM(ok), 0, "box"},
      {WM_NCACTIVATE, kWParam, FALSE, 0, "box"},
      {WM_ACTIVATE, kWParam | kLParam, WA_INACTIVE, LPARAM(owner), "box"},
      {WM_NCACTIVATE, kParent | kWParam, TRUE},
      {WM_ACTIVATE, kParent | kWParam | kLParam, WA_ACTIVE, LPARAM(box)},
      {WM_KILLFOCUS, kWParam, WPARAM(owner), 0, "box"},
      {WM_SETFOCUS, kParent | kWParam, WPARAM(box)},
      {WM_DESTROY, 0, 0, 0, "box"}, // only after the owner's activation
  };
  EXPECT_TRUE(rec.Matches(kSeq));
}

// A dialog whose third tab stop (the trackbar) has the focus gets it back after every kind of
// box, and after another window was active.
TEST_F(Dialog, EveryModalBoxGivesTheKeyboardBackToTheControlThatHadIt) {
  struct Way {
    const char *name;
    void (*run)(HWND owner);
  };
  static const Way kWays[] = {
      {"DialogBox",
       [](HWND owner) {
         test::DialogHook() = EndsOnCancel;
         TemplateBytes t(BoxDialog());
         PressKey(VK_ESCAPE);
         EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.get(), owner, test::HookProc, 0), IDCANCEL);
       }},
      {"MessageBox",
       [](HWND owner) {
         PressKey(VK_RETURN);
         EXPECT_EQ(MessageBoxA(owner, "text", "caption", MB_OK), IDOK);
       }},
      {"a framework's box", // owner disabled, a modeless box in a loop of its own, hidden, then gone
       [](HWND owner) {
         static bool ended;
         ended = false;
         test::DialogHook() = [](HWND h, UINT m, WPARAM w, LPARAM l) -> INT_PTR {
           if (m == WM_COMMAND && LOWORD(w) == IDCANCEL) ended = true;
           return EndsOnCancel(h, m, w, l);
         };
         EnableWindow(owner, FALSE);
         TemplateBytes t(BoxDialog());
         HWND box = CreateDialogIndirectParamA(nullptr, t.get(), owner, test::HookProc, 0);
         ShowWindow(box, SW_SHOWNORMAL);
         PressKey(VK_ESCAPE);
         MSG m;
         while (!ended && GetMessageA(&m, nullptr, 0, 0))
           if (!IsDialogMessageA(box, &m)) DispatchMessageA(&m);
         SetWindowPos(box, nullptr, 0, 0, 0, 0,
                      SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
         EnableWindow(owner, TRUE);
         if (GetActiveWindow() == box || !GetActiveWindow()) SetActiveWindow(owner);
         DestroyWindow(box);
       }},
      {"another window",
       [](HWND owner) {
         HWND other = PlainTop({500, 0, 600, 100});
         EXPECT_EQ(GetActiveWindow(), other);
         SetActiveWindow(owner);
         DestroyWindow(other);
       }},
  };
  for (const Way &way : kWays) {
    SCOPED_TRACE(way.name);
    DialogDef def = KeysDialog();
    def.style |= WS_VISIBLE;
    TemplateBytes t(def);
    HWND d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, nullptr, 0);
    ASSERT_TRUE(d);
    HWND trackbar = GetDlgItem(d, 13);
    test::TypeKeys(d, {VK_TAB});
    ASSERT_EQ(GetFocus(), trackbar);
    way.run(d);
    EXPECT_EQ(GetActiveWindow(), d);
    EXPECT_EQ(GetFocus(), trackbar);
    test::TypeKeys(d, {VK_RIGHT});
    EXPECT_EQ(SendMessageA(trackbar, TBM_GETPOS, 0, 0), 1);
    DestroyWindow(d);
    test::DialogHook() = nullptr;
  }
}

} // namespace
