// Static and Button: hit testing, the colours a parent chooses, the pixels they leave, and the
// clicks a parent is told about.
#include "controls_fixture.h"

#include <string>
#include <vector>

namespace {

// Builds real Static and Button windows under a recording parent and judges them from outside: by
// the answers to messages, by pixels read from their DCs and by the WM_COMMAND messages the parent
// receives. The Controls fixture supplies that parent, and Child and PixelOf do the creating and
// reading for the tests. Where the colours must come from a parent, the text test puts a
// ColouringParent window between the two. Table cases destroy their control before the next one
// starts, so no state carries over.
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// A parent that colours its statics: blue text on a red brush, transparent background.
LRESULT CALLBACK ColouringParent(HWND h, UINT m, WPARAM w, LPARAM l) {
  // One brush serves all messages: the control does not free the brush it is handed, so creating
  // one per message would leak.
  static HBRUSH red = CreateSolidBrush(kRed);
  if (m == WM_CTLCOLORSTATIC) {
    SetTextColor(HDC(w), kBlue);
    // In opaque mode the text would fill its cells with the DC's background colour and cover the
    // red.
    SetBkMode(HDC(w), TRANSPARENT);
    return LRESULT(red);
  }
  return DefWindowProcA(h, m, w, l);
}

struct Controls : ::testing::Test {
  msgrec::MessageRecorder rec;
  HWND parent = nullptr;
  void SetUp() override {
    parent = rec.CreateParent("parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 300});
    ASSERT_TRUE(parent);
  }
  // The rectangle holds edges in the parent's client coordinates, so {10, 10, 90, 33} makes an 80
  // by 23 window. A null p means the fixture's parent. The id 21 is what the click test expects
  // back in WM_COMMAND.
  HWND Child(const char *cls, DWORD style, const char *text, RECT r, HWND p = nullptr) {
    HWND h = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, p ? p : parent, HMENU(intptr_t(21)), nullptr, nullptr);
    EXPECT_TRUE(h);
    return h;
  }
  // Colour of a pixel in a child's client coordinates, read back through its parent's DC.
  static COLORREF PixelOf(HWND child, int x, int y) {
    // Runs a pending WM_PAINT at once; without it the pixel could date from before the last
    // change.
    UpdateWindow(child);
    HDC dc = GetDC(child);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(child, dc);
    return c;
  }
};

TEST_F(Controls, StaticLetsTheMouseThroughUnlessItNotifies) {
  const struct {
    DWORD style;
    LRESULT hit;
  } cases[] = {{SS_LEFT, HTTRANSPARENT},
               {SS_CENTER | SS_NOPREFIX, HTTRANSPARENT},
               {SS_ICON, HTTRANSPARENT},
               {SS_LEFT | SS_NOTIFY, HTCLIENT}};
  for (const auto &c : cases) {
    HWND s = Child("Static", c.style, "x", {0, 0, 40, 20});
    EXPECT_EQ(SendMessageA(s, WM_NCHITTEST, 0, MAKELPARAM(5, 5)), c.hit) << c.style;
    DestroyWindow(s);
  }
}

// The text goes where the style puts it, in the parent's colours; the rest is the parent's brush.
TEST_F(Controls, StaticPaintsTextAlignedInTheParentsColours) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ColouringParent;
  wc.lpszClassName = "ColouringParent";
  RegisterClassA(&wc);
  // WM_CTLCOLORSTATIC goes to the direct parent, so the static has to be a child of this window
  // for its colours to apply.
  HWND p = CreateWindowExA(0, "ColouringParent", "", WS_CHILD | WS_VISIBLE, 0, 0, 380, 280, parent, nullptr, nullptr,
                           nullptr);
  const struct {
    DWORD style;
    const char *where;
  } cases[] = {{SS_LEFT, "left"}, {SS_RIGHT, "right"}, {SS_CENTER, "centre"}, {SS_CENTER | SS_CENTERIMAGE, "centre"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.style);
    const int w = 200, h = 40;
    HWND s = Child("Static", c.style, "MMMM", {10, 10, 10 + w, 10 + h}, p);
    SendMessageA(s, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // WM_SETFONT was sent with a redraw flag of FALSE, so the repaint in the new font has to be
    // requested here.
    InvalidateRect(s, nullptr, TRUE);
    // The bounds start inside out, so the first blue pixel sets all three; right still being -1
    // after the scan means none was found.
    int left = w, right = -1, top = h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (PixelOf(s, x, y) == kBlue) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
    ASSERT_GE(right, 0) << "no text drawn";
    EXPECT_EQ(PixelOf(s, w - 1, h - 1), kRed);
    std::string where = c.where;
    if (where == "left") {
      EXPECT_LT(left, 3);
    } else if (where == "right") {
      EXPECT_GT(right, w - 4);
    } else {
      // Compares the free columns on both sides: text over columns 80 to 119 leaves 80 on the left
      // and 199 - 119 = 80 on the right. The 2 allows for rounding and for blank columns in the
      // glyphs.
      EXPECT_LE(std::abs(left - (w - 1 - right)), 2);
    }
    if (c.style & SS_CENTERIMAGE) {
      EXPECT_GT(top, 5); // centred vertically too
    } else {
      EXPECT_LT(top, 5);
    }
    DestroyWindow(s);
  }
  DestroyWindow(p);
}

TEST_F(Controls, StaticWithoutAnswerUsesTheFaceColour) {
  // With no text, the pixel read below can only be background.
  HWND s = Child("Static", SS_LEFT, "", {10, 10, 60, 30});
  EXPECT_EQ(PixelOf(s, 5, 5), GetSysColor(COLOR_BTNFACE));
}

TEST_F(Controls, ButtonClicksReachTheParent) {
  enum Act { Down, Up, MoveOut, MoveIn, SpaceDown, SpaceUp };
  const struct {
    const char *name;
    std::vector<Act> acts;
    size_t clicks;
  } cases[] = {
      {"press and release", {Down, Up}, 1},
      {"released outside", {Down, MoveOut, Up}, 0},
      {"out and back in", {Down, MoveOut, MoveIn, Up}, 1},
      {"space bar", {SpaceDown, SpaceUp}, 1},
      {"space released only", {SpaceUp}, 0},
      {"release alone", {Up}, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    HWND b = Child("Button", BS_PUSHBUTTON, "OK", {10, 10, 90, 33});
    rec.Clear();
    // The pointer position carries over from act to act: after MoveOut it is at x = 200, outside
    // the 80 pixel wide button, so the Up that follows is a release outside.
    POINT at{20, 10};
    for (Act a : c.acts) {
      switch (a) {
      case Down: SendMessageA(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y)); break;
      case Up: SendMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y)); break;
      case MoveOut:
        at = {200, 10};
        SendMessageA(b, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        break;
      case MoveIn:
        at = {20, 10};
        SendMessageA(b, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        break;
      case SpaceDown: SendMessageA(b, WM_KEYDOWN, VK_SPACE, 1); break;
      // Repeat count 1 with bits 30 and 31 set, as a real key-up has: the key was down and is now
      // being released.
      case SpaceUp: SendMessageA(b, WM_KEYUP, VK_SPACE, LPARAM(0xC0000001)); break;
      }
    }
    std::vector<WPARAM> cmds = test::Received(rec, WM_COMMAND);
    EXPECT_EQ(cmds.size(), c.clicks);
    for (WPARAM w : cmds) EXPECT_EQ(w, MAKEWPARAM(21, BN_CLICKED));
    // A press takes the capture, and a button that kept it would go on receiving the mouse input
    // meant for other windows.
    EXPECT_NE(GetCapture(), b);
    DestroyWindow(b);
  }
}

// The classic look at the top-left corner: the default button's black frame, a raised edge's
// highlight, a pressed button's shadow.
TEST_F(Controls, ButtonLookByState) {
  // corner is the pixel at (0, 0) and inner the one at (1, 1). The default button's frame moves
  // the edge in by one pixel, so the colour a plain button has at the corner turns up as inner.
  const struct {
    DWORD style;
    bool pressed;
    int corner, inner;
  } cases[] = {{BS_PUSHBUTTON, false, COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT},
               {BS_DEFPUSHBUTTON, false, COLOR_WINDOWFRAME, COLOR_BTNHIGHLIGHT},
               {BS_PUSHBUTTON, true, COLOR_BTNSHADOW, COLOR_BTNFACE},
               {BS_DEFPUSHBUTTON, true, COLOR_WINDOWFRAME, COLOR_BTNSHADOW}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << (c.pressed ? " pressed" : ""));
    HWND b = Child("Button", c.style, "", {10, 10, 90, 33});
    // Sets the pushed look directly, with no mouse press and so no click.
    if (c.pressed) SendMessageA(b, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(PixelOf(b, 0, 0), GetSysColor(c.corner));
    EXPECT_EQ(PixelOf(b, 1, 1), GetSysColor(c.inner));
    EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED, c.pressed ? BST_PUSHED : 0);
    DestroyWindow(b);
  }
  // The focus shows as a dotted frame against the inner edge, each dot the face inverted.
  HWND b = Child("Button", BS_PUSHBUTTON, "", {10, 10, 90, 33});
  // Read before the focus arrives, to show that the inversion below comes from SetFocus.
  EXPECT_EQ(PixelOf(b, 2, 2), GetSysColor(COLOR_BTNFACE));
  SetFocus(b);
  // The mask clears the top byte, which a COLORREF from GetPixel has as zero: a face of 0xC0C0C0
  // gives 0x3F3F3F.
  EXPECT_EQ(PixelOf(b, 2, 2), ~GetSysColor(COLOR_BTNFACE) & 0xFFFFFF);
  EXPECT_EQ(PixelOf(b, 3, 2), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(PixelOf(b, 2, 4), ~GetSysColor(COLOR_BTNFACE) & 0xFFFFFF);
  EXPECT_EQ(PixelOf(b, 3, 3), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_FOCUS, BST_FOCUS);
}

} // namespace
