// The messages of a window's place and shape seen from its own procedure: what CreateWindowEx asks
// and adds, WM_NCCALCSIZE, the two WM_WINDOWPOS* messages of SetWindowPos, showing and hiding,
// window regions and destruction. The expected lines are the ones the real platform gives.
#include "user_fixture.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace usertest;

namespace {

std::string Rect(const RECT &r) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%ld,%ld)-(%ld,%ld)", long(r.left), long(r.top), long(r.right), long(r.bottom));
  return buf;
}

std::string Flags(UINT f) {
  static const std::pair<UINT, const char *> kNames[] = {
      {SWP_NOSIZE, "NOSIZE"},         {SWP_NOMOVE, "NOMOVE"},         {SWP_NOZORDER, "NOZORDER"},
      {SWP_NOREDRAW, "NOREDRAW"},     {SWP_NOACTIVATE, "NOACTIVATE"}, {SWP_FRAMECHANGED, "FRAMECHANGED"},
      {SWP_SHOWWINDOW, "SHOWWINDOW"}, {SWP_HIDEWINDOW, "HIDEWINDOW"}};
  std::string s;
  for (const auto &[bit, name] : kNames)
    if (f & bit) s += (s.empty() ? "" : "|") + std::string(name);
  return s;
}

// Every window of the "Logged" class writes the messages of its place into one list, each line
// "name: MESSAGE parameters"; a handler may answer a message after it is logged.
struct Logged {
  std::vector<std::string> lines;
  std::map<HWND, std::string> names;
  std::string pending;
  std::map<HWND, std::function<bool(UINT, WPARAM, LPARAM, LRESULT &)>> handlers;
};
Logged *g_logged = nullptr;

std::string Describe(UINT m, WPARAM w, LPARAM l) {
  char buf[160];
  switch (m) {
  case WM_GETMINMAXINFO: return "GETMINMAXINFO";
  case WM_NCCREATE: {
    const auto *cs = reinterpret_cast<const CREATESTRUCTA *>(l);
    std::snprintf(buf, sizeof buf, "NCCREATE exstyle=0x%lX", (unsigned long)cs->dwExStyle);
    return buf;
  }
  case WM_NCCALCSIZE: {
    if (!w) return "NCCALCSIZE 0 " + Rect(*reinterpret_cast<const RECT *>(l));
    const auto *p = reinterpret_cast<const NCCALCSIZE_PARAMS *>(l);
    return "NCCALCSIZE 1 " + Rect(p->rgrc[0]) + " " + Rect(p->rgrc[1]) + " " + Rect(p->rgrc[2]);
  }
  case WM_WINDOWPOSCHANGING:
  case WM_WINDOWPOSCHANGED: {
    const auto *wp = reinterpret_cast<const WINDOWPOS *>(l);
    std::snprintf(buf, sizeof buf, "%s %d,%d %dx%d ", m == WM_WINDOWPOSCHANGING ? "CHANGING" : "CHANGED", wp->x, wp->y,
                  wp->cx, wp->cy);
    return buf + Flags(wp->flags);
  }
  case WM_SHOWWINDOW: return w ? "SHOWWINDOW 1" : "SHOWWINDOW 0";
  case WM_SIZE: std::snprintf(buf, sizeof buf, "SIZE %dx%d", LOWORD(l), HIWORD(l)); return buf;
  case WM_MOVE: std::snprintf(buf, sizeof buf, "MOVE %d,%d", short(LOWORD(l)), short(HIWORD(l))); return buf;
  case WM_PARENTNOTIFY: return LOWORD(w) == WM_DESTROY ? "PARENTNOTIFY destroy" : "";
  case WM_DESTROY: return "DESTROY";
  case WM_NCDESTROY: return "NCDESTROY";
  default: return "";
  }
}

LRESULT CALLBACK LoggedProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (Logged *g = g_logged) {
    if (!g->pending.empty() && !g->names.count(h)) g->names[h] = g->pending, g->pending.clear();
    std::string line = Describe(m, w, l);
    if (!line.empty()) g->lines.push_back(g->names[h] + ": " + line);
    if (m == WM_NCDESTROY) g->names.erase(h); // the handle may come back for another window
    auto it = g->handlers.find(h);
    LRESULT r = 0;
    if (it != g->handlers.end() && it->second(m, w, l, r)) return r;
  }
  return DefWindowProcA(h, m, w, l);
}

struct Positions : UserTest {
  Logged logged;
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      WNDCLASSA wc{};
      wc.lpfnWndProc = LoggedProc;
      wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
      wc.lpszClassName = "Logged";
      registered = RegisterClassA(&wc) != 0;
    }
    g_logged = &logged;
  }
  void TearDown() override {
    UserTest::TearDown();
    g_logged = nullptr;
  }
  HWND Make(const char *name, DWORD style, DWORD exStyle, RECT r, HWND parent = nullptr, int id = 0) {
    logged.pending = name;
    HWND h = CreateWindowExA(exStyle, "Logged", name, style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                             HMENU(INT_PTR(id)), nullptr, nullptr);
    logged.pending.clear();
    return h;
  }
  // The popup of the real platform's record: 200 x 150 at (40, 50), without a frame.
  HWND Popup(DWORD style = WS_POPUP | WS_VISIBLE) { return Make("top", style, 0, {40, 50, 240, 200}); }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(logged.lines);
    return out;
  }
};

using Lines = std::vector<std::string>;

// Proposed in screen coordinates at creation, in the parent's (new, old window and old client
// rectangles) when the size or the frame changes, and not at all on a move.
TEST_F(Positions, NcCalcSizeProposesTheWindowRectangle) {
  HWND top = Popup();
  Take();
  HWND c = Make("c", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, {10, 20, 60, 60}, top, 1);
  auto calcs = [&] {
    Lines out;
    for (const std::string &l : Take())
      if (l.find("NCCALCSIZE") != std::string::npos) out.push_back(l);
    return out;
  };
  EXPECT_EQ(calcs(), Lines{"c: NCCALCSIZE 0 (50,70)-(100,110)"});
  struct Step {
    const char *what;
    std::function<void()> act;
    Lines expected;
  } steps[] = {
      {"sized",
       [&] { SetWindowPos(c, nullptr, 0, 0, 60, 44, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE); },
       {"c: NCCALCSIZE 1 (10,20)-(70,64) (10,20)-(60,60) (11,21)-(59,59)"}},
      {"moved", [&] { MoveWindow(c, 12, 22, 60, 44, TRUE); }, {}},
      {"frame changed",
       [&] { SetWindowPos(c, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED); },
       {"c: NCCALCSIZE 1 (12,22)-(72,66) (12,22)-(72,66) (13,23)-(71,65)"}},
  };
  for (const Step &s : steps) {
    s.act();
    EXPECT_EQ(calcs(), s.expected) << s.what;
  }
}

// The answer, in the parent's coordinates, becomes the client area.
TEST_F(Positions, TheWindowsAnswerIsItsClientArea) {
  HWND top = Popup();
  HWND c = Make("c", WS_CHILD | WS_VISIBLE, 0, {10, 20, 60, 60}, top, 1);
  logged.handlers[c] = [](UINT m, WPARAM w, LPARAM l, LRESULT &r) {
    if (m != WM_NCCALCSIZE || !w) return false;
    RECT &client = reinterpret_cast<NCCALCSIZE_PARAMS *>(l)->rgrc[0];
    client.left += 5;
    client.top += 3;
    r = 0;
    return true;
  };
  SetWindowPos(c, nullptr, 0, 0, 60, 44, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT rc;
  GetClientRect(c, &rc);
  EXPECT_EQ(Rect(rc), "(0,0)-(55,41)");
  POINT origin{0, 0};
  ClientToScreen(c, &origin);
  EXPECT_EQ(origin.x, 40 + 10 + 5);
  EXPECT_EQ(origin.y, 50 + 20 + 3);
}

// WM_WINDOWPOSCHANGING carries the arguments as given, WM_WINDOWPOSCHANGED the window's place with
// the flags of what did not change (NOREDRAW for a hidden window), and is not sent when nothing did.
TEST_F(Positions, ChangingCarriesTheArgumentsChangedThePlace) {
  HWND top = Popup();
  Make("sibling", WS_CHILD | WS_VISIBLE, 0, {0, 0, 10, 10}, top, 1);
  const UINT keep = SWP_NOZORDER | SWP_NOACTIVATE, still = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  struct Case {
    const char *what;
    HWND after;
    int x, y, cx, cy;
    UINT flags;
    Lines expected;
  } cases[] = {
      {"a size, and a position it ignores",
       nullptr,
       5,
       6,
       50,
       42,
       SWP_NOMOVE | keep,
       {"c: CHANGING 5,6 50x42 NOMOVE|NOZORDER|NOACTIVATE",
        "c: NCCALCSIZE 1 (130,20)-(180,62) (130,20)-(180,60) (130,20)-(180,60)",
        "c: CHANGED 130,20 50x42 NOMOVE|NOZORDER|NOREDRAW|NOACTIVATE", "c: SIZE 50x42"}},
      {"a position, and a size it ignores",
       nullptr,
       131,
       21,
       7,
       8,
       SWP_NOSIZE | keep,
       {"c: CHANGING 131,21 7x8 NOSIZE|NOZORDER|NOACTIVATE",
        "c: CHANGED 131,21 50x40 NOSIZE|NOZORDER|NOREDRAW|NOACTIVATE", "c: MOVE 131,21"}},
      {"nothing", nullptr, 0, 0, 0, 0, SWP_NOZORDER | still, {"c: CHANGING 0,0 0x0 NOSIZE|NOMOVE|NOZORDER|NOACTIVATE"}},
      {"to the bottom, where it is", HWND_BOTTOM, 0, 0, 0, 0, still, {"c: CHANGING 0,0 0x0 NOSIZE|NOMOVE|NOACTIVATE"}},
      {"to the top",
       HWND_TOP,
       0,
       0,
       0,
       0,
       still,
       {"c: CHANGING 0,0 0x0 NOSIZE|NOMOVE|NOACTIVATE", "c: CHANGED 130,20 50x40 NOSIZE|NOMOVE|NOREDRAW|NOACTIVATE"}},
  };
  for (const Case &k : cases) {
    HWND c = Make("c", WS_CHILD, 0, {130, 20, 180, 60}, top, 2); // hidden, at the bottom
    Take();
    SetWindowPos(c, k.after, k.x, k.y, k.cx, k.cy, k.flags);
    EXPECT_EQ(Take(), k.expected) << k.what;
    DestroyWindow(c);
  }
}

// ShowWindow sends WM_SHOWWINDOW and moves the window with SWP_SHOWWINDOW or SWP_HIDEWINDOW;
// SetWindowPos shows and hides without WM_SHOWWINDOW; in a hidden parent only the style changes.
TEST_F(Positions, ShowingAndHidingGoThroughSetWindowPos) {
  const UINT place = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
  struct Case {
    const char *what;
    bool parentShown, shown, shownAfter;
    std::function<void(HWND)> act;
    Lines expected;
  } cases[] = {
      {"ShowWindow(SW_SHOW)",
       true,
       false,
       true,
       [](HWND c) { ShowWindow(c, SW_SHOW); },
       {"c: SHOWWINDOW 1", "c: CHANGING 0,0 0x0 NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|SHOWWINDOW",
        "c: CHANGED 130,20 50x40 NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|SHOWWINDOW"}},
      {"ShowWindow(SW_HIDE)",
       true,
       true,
       false,
       [](HWND c) { ShowWindow(c, SW_HIDE); },
       {"c: SHOWWINDOW 0", "c: CHANGING 0,0 0x0 NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|HIDEWINDOW",
        "c: CHANGED 130,20 50x40 NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|HIDEWINDOW"}},
      {"SWP_SHOWWINDOW",
       true,
       false,
       true,
       [&](HWND c) { SetWindowPos(c, nullptr, 0, 0, 0, 0, place | SWP_SHOWWINDOW); },
       {"c: CHANGING 0,0 0x0 NOSIZE|NOMOVE|NOZORDER|SHOWWINDOW",
        "c: CHANGED 130,20 50x40 NOSIZE|NOMOVE|NOZORDER|SHOWWINDOW"}},
      {"SWP_HIDEWINDOW",
       true,
       true,
       false,
       [&](HWND c) { SetWindowPos(c, nullptr, 0, 0, 0, 0, place | SWP_HIDEWINDOW); },
       {"c: CHANGING 0,0 0x0 NOSIZE|NOMOVE|NOZORDER|HIDEWINDOW",
        "c: CHANGED 130,20 50x40 NOSIZE|NOMOVE|NOZORDER|HIDEWINDOW"}},
      {"SWP_SHOWWINDOW, shown already",
       true,
       true,
       true,
       [&](HWND c) { SetWindowPos(c, nullptr, 0, 0, 0, 0, place | SWP_SHOWWINDOW); },
       {"c: CHANGING 0,0 0x0 NOSIZE|NOMOVE|NOZORDER|SHOWWINDOW"}},
      {"ShowWindow in a hidden parent",
       false,
       false,
       true,
       [](HWND c) { ShowWindow(c, SW_SHOW); },
       {"c: SHOWWINDOW 1"}},
  };
  for (const Case &k : cases) {
    HWND top = Popup(WS_POPUP | (k.parentShown ? WS_VISIBLE : 0));
    HWND c = Make("c", WS_CHILD | (k.shown ? WS_VISIBLE : 0), 0, {130, 20, 180, 60}, top, 1);
    Take();
    k.act(c);
    EXPECT_EQ(Take(), k.expected) << k.what;
    EXPECT_EQ((GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE) != 0, k.shownAfter) << k.what;
    DestroyWindow(top);
  }
}

// A new window region is a frame change, also when a window without one is given none; the window
// is not told of a new size.
TEST_F(Positions, SetWindowRgnChangesTheFrame) {
  HWND top = Popup();
  struct Case {
    const char *what;
    bool withRegion, redraw;
    const char *flags;
  } cases[] = {{"a region", true, true, "NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|FRAMECHANGED"},
               {"a region without redrawing", true, false, "NOSIZE|NOMOVE|NOZORDER|NOREDRAW|NOACTIVATE|FRAMECHANGED"},
               {"none where there was none", false, true, "NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|FRAMECHANGED"}};
  for (const Case &k : cases) {
    HWND c = Make("c", WS_CHILD | WS_VISIBLE, 0, {70, 20, 120, 60}, top, 1);
    Take();
    EXPECT_EQ(SetWindowRgn(c, k.withRegion ? CreateEllipticRgn(0, 0, 50, 40) : nullptr, k.redraw), 1) << k.what;
    Lines expected{std::string("c: CHANGING 0,0 0x0 ") + k.flags,
                   "c: NCCALCSIZE 1 (70,20)-(120,60) (70,20)-(120,60) (70,20)-(120,60)",
                   std::string("c: CHANGED 70,20 50x40 ") + k.flags};
    EXPECT_EQ(Take(), expected) << k.what;
    DestroyWindow(c);
  }
}

// The parent hears of it first; a visible child is hidden as ShowWindow does it, a top-level
// window through SetWindowPos alone; then WM_DESTROY and WM_NCDESTROY go down the children from
// the top of the stacking order (the first created).
TEST_F(Positions, DestroyHidesFirstAndTakesTheChildrenFromTheTop) {
  HWND top = Popup();
  HWND a = Make("a", WS_CHILD | WS_VISIBLE, 0, {10, 20, 60, 60}, top, 1);
  HWND b = Make("b", WS_CHILD | WS_VISIBLE, 0, {70, 20, 120, 60}, top, 2);
  Make("c", WS_CHILD | WS_VISIBLE, 0, {130, 20, 180, 60}, top, 3);
  Make("d", WS_CHILD, 0, {10, 80, 40, 110}, top, 4);
  ASSERT_EQ(GetWindow(top, GW_CHILD), a);
  Take();
  DestroyWindow(b);
  EXPECT_EQ(Take(), (Lines{"top: PARENTNOTIFY destroy", "b: SHOWWINDOW 0",
                           "b: CHANGING 0,0 0x0 NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|HIDEWINDOW",
                           "b: CHANGED 70,20 50x40 NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|HIDEWINDOW", "b: DESTROY",
                           "b: NCDESTROY"}));
  DestroyWindow(top);
  EXPECT_EQ(Take(), (Lines{"top: CHANGING 0,0 0x0 NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|HIDEWINDOW",
                           "top: CHANGED 40,50 200x150 NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|HIDEWINDOW", "top: DESTROY",
                           "a: DESTROY", "c: DESTROY", "d: DESTROY", "a: NCDESTROY", "c: NCDESTROY", "d: NCDESTROY",
                           "top: NCDESTROY"}));
}

// A caption or a sizing frame has the raised edge (and nothing else keeps it); a window that can
// be sized is asked for its limits before anything else; top-level windows clip their siblings.
TEST_F(Positions, CreationAddsTheEdgeAndAsksWhatCanBeSizedForItsLimits) {
  HWND top = Popup(WS_POPUP);
  struct Case {
    const char *what;
    DWORD style, exStyle;
    DWORD wantStyle, wantExStyle;
    bool asked;
  } cases[] = {
      {"popup", WS_POPUP, 0, 0x84000000, 0, false},
      {"popup with a border", WS_POPUP | WS_BORDER, 0, 0x84800000, 0, false},
      {"popup with a dialog frame", WS_POPUP | WS_DLGFRAME, 0, 0x84400000, 0x100, false},
      {"popup with a modal frame", WS_POPUP, WS_EX_DLGMODALFRAME, 0x84000000, 0x101, false},
      {"popup given the edge", WS_POPUP, WS_EX_WINDOWEDGE, 0x84000000, 0, false},
      {"overlapped", WS_OVERLAPPED, 0, 0x04C00000, 0x100, true},
      {"child with a caption", WS_CHILD | WS_CAPTION, 0, 0x40C00000, 0x100, false},
      {"child with a sizing frame", WS_CHILD | WS_THICKFRAME, 0, 0x40040000, 0x100, true},
      {"child given the edge", WS_CHILD, WS_EX_WINDOWEDGE, 0x40000000, 0, false},
  };
  for (const Case &k : cases) {
    bool child = k.style & WS_CHILD;
    Take();
    HWND h = Make("w", k.style, k.exStyle, {10, 10, 70, 50}, child ? top : nullptr, child ? 1 : 0);
    Lines lines = Take();
    ASSERT_GE(lines.size(), 2u) << k.what;
    EXPECT_EQ(lines[0] == "w: GETMINMAXINFO", k.asked) << k.what;
    char ncCreate[64];
    std::snprintf(ncCreate, sizeof ncCreate, "w: NCCREATE exstyle=0x%lX", (unsigned long)k.wantExStyle);
    EXPECT_EQ(lines[k.asked ? 1 : 0], ncCreate) << k.what;
    EXPECT_EQ(DWORD(GetWindowLongA(h, GWL_STYLE)), k.wantStyle) << k.what;
    EXPECT_EQ(DWORD(GetWindowLongA(h, GWL_EXSTYLE)), k.wantExStyle) << k.what;
    DestroyWindow(h);
  }
}

} // namespace
