// The trackbar as the dial relies on it: its state services, and its own keyboard, wheel and
// mouse handling seen as the WM_HSCROLL notifications its parent receives.
#include "controls_fixture.h"

#include <string>
#include <vector>

namespace {

using Told = std::vector<std::string>;

// What the parent is told, in order, read as it arrives: "PAGEDOWN 0" for a WM_HSCROLL (the code,
// then the position from the high word), "RELEASEDCAPTURE" for the trackbar's WM_NOTIFY, and
// "parent lost the capture".
struct Listener {
  static Told &Log() {
    static Told told;
    return told;
  }
  static inline WNDPROC next = nullptr;
  static inline HWND trackbar = nullptr;
  static inline bool destroyWhenTold = false; // the parent destroys the trackbar at its first notice
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    static const char *const kCodes[] = {"LINEUP",     "LINEDOWN", "PAGEUP", "PAGEDOWN", "THUMBPOSITION",
                                         "THUMBTRACK", "TOP",      "BOTTOM", "ENDTRACK"};
    if (m == WM_HSCROLL)
      Log().push_back((LOWORD(w) <= TB_ENDTRACK ? kCodes[LOWORD(w)] : "code?") + std::string(" ") +
                      std::to_string(SHORT(HIWORD(w))));
    if (m == WM_NOTIFY) {
      const NMHDR *nm = reinterpret_cast<const NMHDR *>(l);
      bool ours = nm->hwndFrom == trackbar && nm->idFrom == 7 && w == 7;
      Log().push_back(ours && nm->code == NM_RELEASEDCAPTURE ? "RELEASEDCAPTURE" : "some other WM_NOTIFY");
    }
    if (m == WM_CAPTURECHANGED) Log().push_back("parent lost the capture");
    if ((m == WM_HSCROLL || m == WM_NOTIFY) && destroyWhenTold) DestroyWindow(trackbar);
    return CallWindowProcA(next, h, m, w, l);
  }
};

struct Fixture : ::testing::Test {
  msgrec::MessageRecorder rec;
  HWND parent = nullptr, tb = nullptr;
  void SetUp() override {
    parent = rec.CreateParent("parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 120});
    tb = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 216, 30, parent,
                         HMENU(intptr_t(7)), nullptr, nullptr);
    ASSERT_TRUE(tb);
    Listener::trackbar = tb;
    Listener::next = WNDPROC(SetWindowLongPtrA(parent, GWLP_WNDPROC, LONG_PTR(&Listener::Proc)));
    rec.Clear();
    Listener::Log().clear();
  }
  void TearDown() override {
    ReleaseCapture();
    Listener::destroyWhenTold = false;
  }
  LRESULT Send(UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessageA(tb, m, w, l); }
  LONG Pos() { return LONG(Send(TBM_GETPOS)); }
  std::vector<WPARAM> Scrolls() { return test::Received(rec, WM_HSCROLL); }
  // What the parent was told since the last call.
  Told TakeTold() {
    Told out;
    out.swap(Listener::Log());
    return out;
  }
};

using Trackbar = Fixture;

TEST_F(Trackbar, DefaultsAreTheRealControls) {
  EXPECT_EQ(Send(TBM_GETRANGEMIN), 0);
  EXPECT_EQ(Send(TBM_GETRANGEMAX), 100);
  EXPECT_EQ(Pos(), 0);
  EXPECT_EQ(Send(TBM_GETLINESIZE), 1);
  EXPECT_EQ(Send(TBM_GETPAGESIZE), 20);
  EXPECT_EQ(Send(WM_GETDLGCODE), DLGC_WANTARROWS);
}

// Each case runs its messages in order on a fresh trackbar and checks every return value, then
// the stored state. None of these services notifies the parent.
struct Step {
  UINT msg;
  WPARAM w;
  LPARAM l;
  LRESULT ret;
};
struct ServiceCase {
  const char *name;
  std::vector<Step> steps;
  LONG min, max, pos;
};

TEST_F(Trackbar, ServicesTable) {
  const ServiceCase cases[] = {
      {"pos inside", {{TBM_SETPOS, TRUE, 42, 0}}, 0, 100, 42},
      {"pos above clamps", {{TBM_SETPOS, TRUE, 150, 0}}, 0, 100, 100},
      {"pos below clamps", {{TBM_SETPOS, FALSE, -5, 0}}, 0, 100, 0},
      {"min above pos moves it", {{TBM_SETRANGEMIN, FALSE, 10, 0}}, 10, 100, 10},
      {"max below pos moves it", {{TBM_SETPOS, 0, 80, 0}, {TBM_SETRANGEMAX, TRUE, 50, 0}}, 0, 50, 50},
      {"range change keeps inside pos",
       {{TBM_SETPOS, 0, 30, 0}, {TBM_SETRANGEMIN, 0, -179, 0}, {TBM_SETRANGEMAX, 1, 180, 0}},
       -179,
       180,
       30},
      {"SETRANGE has signed 16-bit ends", {{TBM_SETRANGE, TRUE, MAKELONG(-179, 180), 0}}, -179, 180, 0},
      // An inverted range is kept as given. Moving one end leaves the position at the minimum;
      // TBM_SETRANGE and TBM_SETPOS clamp up to the minimum and then down to the maximum.
      {"inverted by SETRANGEMIN", {{TBM_SETPOS, 0, 50, 0}, {TBM_SETRANGEMIN, 0, 875, 0}}, 875, 100, 875},
      {"inverted by SETRANGEMAX", {{TBM_SETPOS, 0, 50, 0}, {TBM_SETRANGEMAX, 0, -10, 0}}, 0, -10, 0},
      {"inverted by SETRANGE", {{TBM_SETPOS, 0, 50, 0}, {TBM_SETRANGE, 0, MAKELONG(80, 20), 0}}, 80, 20, 20},
      {"SETPOS into an inverted range", {{TBM_SETRANGEMIN, 0, 200, 0}, {TBM_SETPOS, 0, 150, 0}}, 200, 100, 100},
      // The tuner's order: 948 clamped to 359 first, then the range, then the position again.
      {"tuner start-up",
       {{TBM_SETRANGEMAX, 0, 359, 0},
        {TBM_SETPOS, 1, 948, 0},
        {TBM_SETRANGEMIN, 0, 875, 0},
        {TBM_SETRANGEMAX, 1, 1080, 0},
        {TBM_SETPOS, 1, 948, 0}},
       875,
       1080,
       948},
      {"32-bit positions", {{TBM_SETRANGEMAX, 0, 100000, 0}, {TBM_SETPOS, 0, 70000, 0}}, 0, 100000, 70000},
      {"line size returns the previous",
       {{TBM_SETLINESIZE, 0, 5, 1}, {TBM_SETLINESIZE, 0, 1, 5}, {TBM_GETLINESIZE, 0, 0, 1}},
       0,
       100,
       0},
      {"page size returns the previous",
       {{TBM_SETPAGESIZE, 0, 10, 20}, {TBM_SETPAGESIZE, 0, 7, 10}, {TBM_GETPAGESIZE, 0, 0, 7}},
       0,
       100,
       0},
  };
  for (const ServiceCase &c : cases) {
    SCOPED_TRACE(c.name);
    DestroyWindow(tb);
    tb = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE, 10, 10, 216, 30, parent, nullptr, nullptr,
                         nullptr);
    rec.Clear();
    for (const Step &s : c.steps) EXPECT_EQ(Send(s.msg, s.w, s.l), s.ret) << "message 0x" << std::hex << s.msg;
    EXPECT_EQ(Send(TBM_GETRANGEMIN), c.min);
    EXPECT_EQ(Send(TBM_GETRANGEMAX), c.max);
    EXPECT_EQ(Pos(), c.pos);
    EXPECT_TRUE(Scrolls().empty());
    EXPECT_TRUE(test::Received(rec, WM_COMMAND).empty());
  }
}

// Until TBM_SETPAGESIZE chooses one, the page is a fifth of the range, (max - min) / 5 truncated,
// and 1 where that gives 0; -1 brings that default back.
TEST_F(Trackbar, DefaultPageIsAFifthOfTheRangeUntilOneIsSet) {
  struct {
    LONG min, max, page;
  } const cases[] = {{0, 359, 71}, {-179, 180, 71}, {875, 1080, 41}, {0, 9, 1},
                     {0, 4, 1},    {10, 10, 1},     {0, 1000, 200},  {100, 0, -20}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    Send(TBM_SETRANGEMIN, FALSE, c.min);
    Send(TBM_SETRANGEMAX, FALSE, c.max);
    EXPECT_EQ(Send(TBM_GETPAGESIZE), c.page);
  }
  Send(TBM_SETRANGE, FALSE, MAKELONG(0, 50));
  EXPECT_EQ(Send(TBM_GETPAGESIZE), 10);

  EXPECT_EQ(Send(TBM_SETPAGESIZE, 0, 7), 10);
  Send(TBM_SETRANGEMAX, FALSE, 500);
  EXPECT_EQ(Send(TBM_GETPAGESIZE), 7); // a page that was set stays
  EXPECT_EQ(Send(TBM_SETPAGESIZE, 0, -1), 7);
  EXPECT_EQ(Send(TBM_GETPAGESIZE), 100);
  Send(TBM_SETRANGEMAX, FALSE, 100);
  EXPECT_EQ(Send(TBM_GETPAGESIZE), 20); // and follows the range again

  Send(TBM_SETPOS, FALSE, 50);
  Send(WM_KEYDOWN, VK_NEXT, 1);
  EXPECT_EQ(Pos(), 70);
}

struct KeyCase {
  UINT vk;
  LONG start, end;
  WORD code;
};

// Keys step by the line and page sizes and stop at the ends; key-up ends the track.
TEST_F(Trackbar, KeysSendScrollCodes) {
  const KeyCase cases[] = {
      {VK_RIGHT, 50, 53, TB_LINEDOWN}, {VK_DOWN, 50, 53, TB_LINEDOWN}, {VK_LEFT, 50, 47, TB_LINEUP},
      {VK_UP, 1, 0, TB_LINEUP},        {VK_NEXT, 50, 60, TB_PAGEDOWN}, {VK_NEXT, 95, 100, TB_PAGEDOWN},
      {VK_PRIOR, 50, 40, TB_PAGEUP},   {VK_HOME, 50, 0, TB_TOP},       {VK_END, 50, 100, TB_BOTTOM},
  };
  Send(TBM_SETLINESIZE, 0, 3);
  Send(TBM_SETPAGESIZE, 0, 10);
  for (const KeyCase &c : cases) {
    SCOPED_TRACE(c.vk);
    Send(TBM_SETPOS, 0, c.start);
    rec.Clear();
    Send(WM_KEYDOWN, c.vk, 1);
    EXPECT_EQ(Pos(), c.end);
    Send(WM_KEYUP, c.vk, LPARAM(0xC0000001));
    EXPECT_EQ(Scrolls(), (std::vector<WPARAM>{MAKEWPARAM(c.code, 0), MAKEWPARAM(TB_ENDTRACK, 0)}));
  }
  rec.Clear();
  Send(WM_KEYDOWN, 'A', 1);
  EXPECT_TRUE(Scrolls().empty());
}

// A key towards the end the position is at sends no code of its own, only the release's
// TB_ENDTRACK; a step of 0 elsewhere is still sent.
TEST_F(Trackbar, AKeyTowardsTheEndItIsAtOnlyEndsTheTrack) {
  struct {
    UINT vk;
    LONG start, line;
    Told told;
  } const cases[] = {
      {VK_LEFT, 0, 1, {"ENDTRACK 0"}},
      {VK_UP, 0, 1, {"ENDTRACK 0"}},
      {VK_PRIOR, 0, 1, {"ENDTRACK 0"}},
      {VK_HOME, 0, 1, {"ENDTRACK 0"}},
      {VK_RIGHT, 100, 1, {"ENDTRACK 0"}},
      {VK_DOWN, 100, 1, {"ENDTRACK 0"}},
      {VK_NEXT, 100, 1, {"ENDTRACK 0"}},
      {VK_END, 100, 1, {"ENDTRACK 0"}},
      {VK_RIGHT, 99, 1, {"LINEDOWN 0", "ENDTRACK 0"}},
      {VK_HOME, 1, 1, {"TOP 0", "ENDTRACK 0"}},
      {VK_RIGHT, 50, 0, {"LINEDOWN 0", "ENDTRACK 0"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.vk << " at " << c.start << " line " << c.line);
    Send(TBM_SETLINESIZE, 0, c.line);
    Send(TBM_SETPOS, 0, c.start);
    TakeTold();
    Send(WM_KEYDOWN, c.vk, 1);
    Send(WM_KEYUP, c.vk, LPARAM(0xC0000001));
    EXPECT_EQ(TakeTold(), c.told);
  }
}

// One notch of 120 is one line step; forward (positive) goes towards the minimum.
TEST_F(Trackbar, WheelMovesOneLinePerNotch) {
  Send(TBM_SETPOS, 0, 50);
  Send(TBM_SETLINESIZE, 0, 2);
  Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(Pos(), 48);
  EXPECT_EQ(Scrolls(), (std::vector<WPARAM>{MAKEWPARAM(TB_LINEUP, 0), MAKEWPARAM(TB_ENDTRACK, 0)}));
  rec.Clear();
  Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-240)), 0);
  EXPECT_EQ(Pos(), 52);
  EXPECT_EQ(Scrolls().size(), 3u);
  rec.Clear();
  Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0); // half a notch: nothing yet
  EXPECT_EQ(Pos(), 52);
  EXPECT_TRUE(Scrolls().empty());
  Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0);
  EXPECT_EQ(Pos(), 50);
}

// The channel runs from x = 8 to the client width - 8 (200 pixels here, 0..100): position 0 has
// its thumb at x = 8, position 100 at x = 208, and the thumb reaches 5 pixels either side.
// The release of its own press tells the parent TB_THUMBPOSITION (after a thumb press) and
// TB_ENDTRACK, then releases the capture, which ends the track once more, and ends with
// NM_RELEASEDCAPTURE.
TEST_F(Trackbar, DragOfTheThumbTracksAndEnds) {
  Send(TBM_SETPOS, 0, 0);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 15));
  EXPECT_EQ(GetCapture(), tb);
  Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(108, 15));
  EXPECT_EQ(Pos(), 50);
  Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(500, 15)); // beyond the end
  EXPECT_EQ(Pos(), 100);
  EXPECT_EQ(TakeTold(), (Told{"THUMBTRACK 50", "THUMBTRACK 100"}));
  Send(WM_LBUTTONUP, 0, MAKELPARAM(500, 15));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(TakeTold(), (Told{"THUMBPOSITION 100", "ENDTRACK 0", "ENDTRACK 0", "RELEASEDCAPTURE"}));
}

TEST_F(Trackbar, PressBesideTheThumbPagesTowardsIt) {
  Send(TBM_SETPOS, 0, 50);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 15));
  EXPECT_EQ(GetCapture(), tb);
  Send(WM_LBUTTONUP, 0, MAKELPARAM(200, 15));
  EXPECT_EQ(Pos(), 70);
  EXPECT_EQ(TakeTold(), (Told{"PAGEDOWN 0", "ENDTRACK 0", "ENDTRACK 0", "RELEASEDCAPTURE"}));
}

// Beyond where the thumb can go (x 3..213 here) a press only takes the focus.
TEST_F(Trackbar, PressBeyondTheThumbsReachDoesNothing) {
  struct {
    int x;
    Told told;
  } const cases[] = {{2, {}},
                     {3, {"PAGEUP 0", "ENDTRACK 0", "ENDTRACK 0", "RELEASEDCAPTURE"}},
                     {213, {"PAGEDOWN 0", "ENDTRACK 0", "ENDTRACK 0", "RELEASEDCAPTURE"}},
                     {214, {}},
                     {-300, {}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.x);
    SetFocus(parent);
    Send(TBM_SETPOS, 0, 50);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, 15));
    EXPECT_EQ(GetFocus(), tb);
    EXPECT_EQ(GetCapture(), c.told.empty() ? nullptr : tb);
    Send(WM_LBUTTONUP, 0, MAKELPARAM(c.x, 15));
    EXPECT_EQ(TakeTold(), c.told);
    EXPECT_EQ(Pos(), c.told.empty() ? 50 : c.x < 100 ? 30 : 70);
  }
}

// Losing the capture, to anyone, pressed or not, ends the track with TB_ENDTRACK. A window that
// uses the trackbar's window for a drag of its own sees that when it releases the capture.
TEST_F(Trackbar, LosingTheCaptureEndsTheTrack) {
  SetCapture(tb);
  ReleaseCapture();
  EXPECT_EQ(TakeTold(), Told{"ENDTRACK 0"});
  SetCapture(tb);
  SetCapture(parent);
  EXPECT_EQ(TakeTold(), Told{"ENDTRACK 0"});
  ReleaseCapture();
  EXPECT_EQ(TakeTold(), Told{"parent lost the capture"});
  EXPECT_EQ(Pos(), 0);
}

// The drag itself goes on without the capture, and without the button in the moves' flags, until
// the release reaches the trackbar; that release frees whatever capture there is.
TEST_F(Trackbar, ADragOutlivesTheCaptureUntilItsRelease) {
  Send(TBM_SETPOS, 0, 50);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(108, 15));
  Send(WM_MOUSEMOVE, 0, MAKELPARAM(208, 15));
  EXPECT_EQ(Pos(), 100);
  SetCapture(parent);
  EXPECT_EQ(TakeTold(), (Told{"THUMBTRACK 100", "ENDTRACK 0"}));
  Send(WM_MOUSEMOVE, 0, MAKELPARAM(58, 15));
  EXPECT_EQ(Pos(), 25);
  Send(WM_LBUTTONUP, 0, MAKELPARAM(58, 15));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(TakeTold(),
            (Told{"THUMBTRACK 25", "THUMBPOSITION 25", "ENDTRACK 0", "parent lost the capture", "RELEASEDCAPTURE"}));
  Send(WM_MOUSEMOVE, 0, MAKELPARAM(158, 15)); // over: no more tracking
  EXPECT_EQ(Pos(), 25);
  EXPECT_TRUE(TakeTold().empty());
}

// The dial hands moves and releases to the trackbar when it is not dragging: with no press of the
// trackbar's own they must change nothing, not even the capture.
TEST_F(Trackbar, MovesAndReleasesWithoutItsOwnPressDoNothing) {
  Send(TBM_SETPOS, 0, 30);
  SetCapture(tb);
  Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 15));
  Send(WM_LBUTTONUP, 0, MAKELPARAM(150, 15));
  EXPECT_EQ(Pos(), 30);
  EXPECT_EQ(GetCapture(), tb);
  EXPECT_TRUE(TakeTold().empty());
}

// A parent may destroy the trackbar in the handler of its notice: the trackbar then says nothing
// more, whatever it was doing, but for the TB_ENDTRACK of losing the capture as it goes.
TEST_F(Trackbar, DestroyedByItsParentWhenToldItSaysNothingMore) {
  struct Input {
    UINT msg;
    WPARAM w;
    LPARAM l;
  };
  struct {
    const char *name;
    std::vector<Input> input;
    Told told;
  } const cases[] = {
      {"wheel of two notches", {{WM_MOUSEWHEEL, MAKEWPARAM(0, 240), 0}}, {"LINEUP 0"}},
      {"thumb pressed and released",
       {{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(108, 15)}, {WM_LBUTTONUP, 0, MAKELPARAM(108, 15)}},
       {"THUMBPOSITION 50"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    if (!IsWindow(tb))
      tb = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE, 10, 10, 216, 30, parent, HMENU(intptr_t(7)),
                           nullptr, nullptr);
    Listener::trackbar = tb;
    Send(TBM_SETPOS, 0, 50);
    TakeTold();
    Listener::destroyWhenTold = true;
    for (const Input &in : c.input) Send(in.msg, in.w, in.l);
    Listener::destroyWhenTold = false;
    EXPECT_FALSE(IsWindow(tb));
    EXPECT_EQ(TakeTold(), c.told);
  }
}

// Standing alone it paints a raised thumb that follows the position along the channel (x = 8 for
// the minimum to x = 208 for the maximum here), and a dotted frame while it has the focus.
TEST_F(Trackbar, PaintsTheThumbAtThePosition) {
  auto pixel = [&](int x, int y) {
    UpdateWindow(tb);
    HDC dc = GetDC(tb);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(tb, dc);
    return c;
  };
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_3DDKSHADOW);
  for (LONG pos : {0, 50, 100}) {
    SCOPED_TRACE(pos);
    Send(TBM_SETPOS, TRUE, pos);
    int centre = 8 + pos * 2, left = -1, right = -1;
    for (int x = 0; x < 216; ++x) { // a row through the thumb above the channel
      COLORREF c = pixel(x, 8);
      if (c == light && left < 0) left = x;
      if (c == dark) right = x;
    }
    EXPECT_EQ(left, centre - 5);
    EXPECT_EQ(right, centre + 5);
  }
  // The focus rectangle inverts every other pixel of its border.
  const COLORREF corner = pixel(0, 0), next = pixel(1, 0);
  SetFocus(tb);
  EXPECT_EQ(pixel(0, 0), ~corner & 0xFFFFFF);
  EXPECT_EQ(pixel(1, 0), next);
}

// It draws no text and keeps no font: WM_GETFONT answers NULL, also after a dialog's WM_SETFONT.
TEST_F(Trackbar, KeepsNoFont) {
  HFONT f = HFONT(GetStockObject(DEFAULT_GUI_FONT));
  Send(WM_SETFONT, WPARAM(f), TRUE);
  EXPECT_EQ(HFONT(Send(WM_GETFONT)), nullptr);
}

} // namespace
