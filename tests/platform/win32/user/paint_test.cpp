// The painting protocol seen from outside: when WM_PAINT and WM_ERASEBKGND come, what the paint DC
// may touch, the pixels left in the top-level surface, and the GDI objects the window system owns.
#include "user_fixture.h"
#include "w32/gdi_internal.h"

using namespace msgrec;
using namespace usertest;

namespace {

using Paint = UserTest;

// Invalidates windows, lets them paint and then inspects the outcome from several sides: the
// recorded messages, single pixels of the top-level surface, counts of live GDI objects, and the
// rectangles handed to the host. Painter supplies the WM_PAINT handler for the pixel tests and
// keeps what BeginPaint reported. Painting happens either in Pump, once posted messages are done,
// or at once through UpdateWindow or RDW_UPDATENOW. Tests that measure a change first pump to
// finish the initial paint and then take their baseline.
int CountOf(const MessageRecorder &rec, UINT msg) {
  int n = 0;
  for (const RecordedMessage &r : rec.Log()) n += r.msg == msg;
  return n;
}

// Fills its whole client area with one colour in WM_PAINT, and records what the paint saw.
struct Painter {
  // Read at each paint through the captured pointer, so a test can change it between two repaints
  // without installing the handler again.
  COLORREF color;
  // Larger than the small test windows on purpose, so that only the clipping decides which pixels
  // change.
  RECT all{-1000, -1000, 1000, 1000}; // what it fills, in client coordinates
  RECT rcPaint{}, clipBox{};
  BOOL fErase = FALSE;
  // The handler refers to this Painter, so the object must stay alive and in place for as long as
  // the window may be painted.
  usertest::Handler Install() {
    return [this](HWND h, UINT m, WPARAM, LPARAM, LRESULT &r) {
      if (m != WM_PAINT) return false;
      PAINTSTRUCT ps;
      // BeginPaint also validates the update region; without it WM_PAINT would be generated again
      // and again.
      HDC dc = BeginPaint(h, &ps);
      rcPaint = ps.rcPaint;
      fErase = ps.fErase;
      GetClipBox(dc, &clipBox);
      HBRUSH b = CreateSolidBrush(color);
      FillRect(dc, &all, b);
      DeleteObject(b);
      EndPaint(h, &ps);
      r = 0;
      return true;
    };
  }
};

TEST_F(Paint, OneInvalidationGivesOneWmPaintOnlyWhenTheQueueIsEmpty) {
  MessageRecorder rec;
  HWND h = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  Pump();
  rec.Clear();
  InvalidateRect(h, nullptr, TRUE);
  InvalidateRect(h, nullptr, TRUE);
  PostMessageA(h, WM_APP, 0, 0);
  PostMessageA(h, WM_APP + 1, 0, 0);
  Pump();
  // The two invalidations merge into one update region. WM_PAINT is generated only when no posted
  // message waits, so it follows both WM_APP messages although the invalidation came first, and
  // the erase is sent from within the paint.
  static const ExpectedMessage kSeq[] = {{WM_APP}, {WM_APP + 1}, {WM_PAINT}, {WM_ERASEBKGND}};
  EXPECT_TRUE(rec.Matches(kSeq));
  rec.Clear();
  Pump();
  EXPECT_EQ(CountOf(rec, WM_PAINT), 0);
}

TEST_F(Paint, UpdateNowPaintsBeforeItReturns) {
  MessageRecorder rec;
  HWND h = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  Pump();
  rec.Clear();
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  // The marker shows that painting was over when RedrawWindow returned. The Pump after it would
  // add a second WM_PAINT to the log if the window were still invalid.
  rec.Mark(WM_APP, "returned");
  Pump();
  static const ExpectedMessage kSeq[] = {{WM_PAINT}, {WM_ERASEBKGND}, {WM_APP, 0, 0, 0, "returned"}};
  EXPECT_TRUE(rec.Matches(kSeq));
}

TEST_F(Paint, EraseOnlyWhenTheInvalidationAskedForIt) {
  struct Case {
    BOOL erase;
    int erases;
  } cases[] = {{FALSE, 0}, {TRUE, 1}};
  for (const Case &c : cases) {
    MessageRecorder rec;
    HWND h = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    Pump();
    rec.Clear();
    InvalidateRect(h, nullptr, c.erase);
    // Sends WM_PAINT directly, so the queue need not be pumped. The erase flag given to
    // InvalidateRect is the only difference between the two cases.
    UpdateWindow(h);
    EXPECT_EQ(CountOf(rec, WM_PAINT), 1);
    EXPECT_EQ(CountOf(rec, WM_ERASEBKGND), c.erases) << c.erase;
    DestroyWindow(h);
  }
}

TEST_F(Paint, PaintDcIsClippedToTheUpdateRegion) {
  HWND h = Top({0, 0, 60, 60});
  Painter red{RGB(255, 0, 0)};
  Handlers()[h] = red.Install();
  Pump();
  Painter blue{RGB(0, 0, 255)};
  Handlers()[h] = blue.Install();
  // Right and bottom edges are exclusive: 19, 29 is the last blue pixel, while 20, 29 and 9, 10
  // keep the red of the first paint.
  RECT r{10, 10, 20, 30};
  InvalidateRect(h, &r, FALSE);
  Pump();
  EXPECT_TRUE(EqualRect(&blue.rcPaint, &r));
  EXPECT_TRUE(EqualRect(&blue.clipBox, &r));
  EXPECT_FALSE(blue.fErase);
  EXPECT_EQ(SurfacePixel(h, 10, 10), RGB(0, 0, 255));
  EXPECT_EQ(SurfacePixel(h, 19, 29), RGB(0, 0, 255));
  EXPECT_EQ(SurfacePixel(h, 20, 29), RGB(255, 0, 0));
  EXPECT_EQ(SurfacePixel(h, 9, 10), RGB(255, 0, 0));
}

TEST_F(Paint, ParentPaintingNeverCoversChildrenAndRegionsShowWhatIsBeneath) {
  HWND parent = Top({0, 0, 100, 100});
  HWND square = Child(parent, {0, 0, 20, 20}, 1);
  HWND round = Child(parent, {40, 40, 80, 80}, 2);
  // The region uses window coordinates, so its centre 20, 20 lies at 60, 60 in the parent.
  // Ownership passes to the window, which is why the test does not delete it.
  SetWindowRgn(round, CreateEllipticRgn(0, 0, 40, 40), FALSE);
  Painter red{RGB(255, 0, 0)}, green{RGB(0, 255, 0)}, blue{RGB(0, 0, 255)};
  Handlers()[parent] = red.Install();
  Handlers()[square] = green.Install();
  Handlers()[round] = blue.Install();
  Pump();
  // The points 41, 41 and 79, 79 lie inside the round child's rectangle but outside its ellipse,
  // so the parent's red shows there. The point 60, 41 is just inside the ellipse's top edge.
  struct Case {
    int x, y;
    COLORREF color;
  } cases[] = {{5, 5, RGB(0, 255, 0)},   {30, 30, RGB(255, 0, 0)}, {60, 60, RGB(0, 0, 255)},
               {41, 41, RGB(255, 0, 0)}, {79, 79, RGB(255, 0, 0)}, {60, 41, RGB(0, 0, 255)}};
  for (const Case &c : cases) EXPECT_EQ(SurfacePixel(parent, c.x, c.y), c.color) << c.x << "," << c.y;
  // Repainting the parent alone leaves the children's pixels alone.
  red.color = RGB(255, 255, 0);
  // RDW_NOCHILDREN keeps the children out of the invalidation, so they get no chance to paint over
  // any damage the parent might do.
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(SurfacePixel(parent, 5, 5), RGB(0, 255, 0));
  EXPECT_EQ(SurfacePixel(parent, 60, 60), RGB(0, 0, 255));
  EXPECT_EQ(SurfacePixel(parent, 41, 41), RGB(255, 255, 0));
}

// A child of the largest size with an elliptic window region, over a sibling, in a small
// top-level: the sibling shows exactly where the region's rows (worked out from the ellipse rule:
// rows 2, 3 and 4 of the region of 32 767 pixels begin at x 16097, 16044 and 15999) leave it
// uncovered, also when it is painted again alone.
TEST_F(Paint, AHugeWindowRegionCoversExactlyItsRowsOfTheSurface) {
  HWND parent = Top({0, 0, 64, 8});
  // Children made first are above those made after them.
  HWND round = Child(parent, {4 - 16044, 0, 4 - 16044 + 32767, 32767}, 2);
  HWND below = Child(parent, {0, 0, 64, 8}, 1);
  ASSERT_TRUE(SetWindowRgn(round, CreateEllipticRgn(0, 0, 32767, 32767), FALSE));
  // Blue needs its own fill rectangle: the visible part of the round child starts at client x
  // 16040, far beyond the default limit of 1000.
  Painter red{RGB(255, 0, 0)}, green{RGB(0, 255, 0)}, blue{RGB(0, 0, 255), {0, 0, 32767, 32767}};
  Handlers()[parent] = red.Install();
  Handlers()[below] = green.Install();
  Handlers()[round] = blue.Install();
  Pump();
  // For each surface row, the first x the round child covers, found by subtracting 16040 from the
  // region's x. Row 2 gives 57 and row 3 gives 4; row 4 would give -41 and so starts at 0. The
  // value 64 means the row is not covered within the surface.
  const int kFirstCovered[] = {64, 64, 16097 - 16040, 16044 - 16040, 0, 0, 0, 0};
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(SurfacePixel(parent, x, y), x < kFirstCovered[y] ? green.color : RGB(0, 0, 255))
            << x << "," << y << " pass " << pass;
    // The second pass uses a new shade, so it can tell a real repaint of the lower sibling from
    // pixels left by the first.
    green.color = RGB(0, 128, 0);
    RedrawWindow(below, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
}

TEST_F(Paint, EraseFillsWithTheClassBrush) {
  HWND h = Top({0, 0, 30, 30});
  Pump(); // DefWindowProc erases and validates
  EXPECT_EQ(SurfacePixel(h, 15, 15), GetSysColor(COLOR_WINDOW));
}

TEST_F(Paint, HiddenWindowsGetNoPaintUntilShown) {
  MessageRecorder rec;
  HWND h = rec.CreateParent("parent", WS_POPUP, {0, 0, 30, 30});
  // The window is still hidden, so this produces no WM_PAINT; after ShowWindow exactly one is
  // expected.
  InvalidateRect(h, nullptr, TRUE);
  Pump();
  EXPECT_EQ(CountOf(rec, WM_PAINT), 0);
  ShowWindow(h, SW_SHOWNA);
  Pump();
  EXPECT_EQ(CountOf(rec, WM_PAINT), 1);
}

TEST_F(Paint, WindowRegionBelongsToTheWindowSystem) {
  auto regions = [] { return w32::gdi::GetLiveCounts().regions; };
  HWND h = Top({0, 0, 50, 50});
  size_t before = regions();
  HRGN first = CreateEllipticRgn(0, 0, 50, 50);
  ASSERT_TRUE(SetWindowRgn(h, first, TRUE));
  // GetWindowRgn copies into an existing region, so an empty one is made first. The test owns this
  // copy and must delete it before counting.
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(h, copy), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(copy, 25, 25));
  EXPECT_FALSE(PtInRegion(copy, 1, 1));
  DeleteObject(copy);
  ASSERT_TRUE(SetWindowRgn(h, CreateRectRgn(0, 0, 10, 10), TRUE));
  EXPECT_EQ(GetObjectType(first), 0u); // replaced, so freed
  // One more than before: the first region was freed on replacement and the copy deleted, leaving
  // only the new rectangle.
  EXPECT_EQ(regions(), before + 1);
  ASSERT_TRUE(SetWindowRgn(h, nullptr, FALSE));
  EXPECT_EQ(regions(), before);
  SetWindowRgn(h, CreateRectRgn(0, 0, 10, 10), FALSE);
  DestroyWindow(h);
  EXPECT_EQ(regions(), before);
  // Not a region: refused, and nothing is taken over.
  HBRUSH brush = CreateSolidBrush(0);
  HWND g = Top({0, 0, 10, 10});
  EXPECT_EQ(SetWindowRgn(g, HRGN(brush), TRUE), 0);
  // A refused handle stays with the caller, so the brush is still alive and the test deletes it
  // itself.
  EXPECT_EQ(GetObjectType(brush), DWORD(OBJ_BRUSH));
  DeleteObject(brush);
}

TEST_F(Paint, WindowDcsAreGivenBack) {
  HWND h = Top({0, 0, 50, 50});
  Pump();
  size_t dcs = w32::gdi::GetLiveCounts().dcs;
  HDC a = GetDC(h), b = GetWindowDC(h), screen = GetDC(nullptr);
  EXPECT_TRUE(a && b && screen);
  EXPECT_EQ(ReleaseDC(h, a), 1);
  EXPECT_EQ(ReleaseDC(h, b), 1);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  // The DC was already released above, so a second release reports 0 and must not lower the count
  // again.
  EXPECT_EQ(ReleaseDC(h, a), 0);
  EXPECT_EQ(w32::gdi::GetLiveCounts().dcs, dcs);
}

TEST_F(Paint, DcKeptPastAResizeOrTheWindowsEndIsHarmless) {
  HWND h = Top({0, 0, 50, 50});
  Pump();
  HDC dc = GetDC(h);
  MoveWindow(h, 0, 0, 400, 300, TRUE); // the surface is made anew
  RECT r{0, 0, 50, 50};
  EXPECT_TRUE(FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH))));
  EXPECT_EQ(ReleaseDC(h, dc), 1);
  dc = GetDC(h);
  // Counted while the DC is still held, so its return along with the window shows as one less.
  size_t dcs = w32::gdi::GetLiveCounts().dcs;
  DestroyWindow(h);
  EXPECT_EQ(w32::gdi::GetLiveCounts().dcs, dcs - 1); // given back with the window
  EXPECT_FALSE(FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH))));
  EXPECT_EQ(ReleaseDC(h, dc), 0);
}

// A host that records what it is asked to present.
struct RecordingHost : w32::HostBackend {
  // Keeps the window and rectangle of each Present call in order; the surface contents are not
  // looked at.
  std::vector<std::pair<HWND, RECT>> presented;
  bool HasDisplay() const override { return false; }
  void WindowCreated(HWND, const RECT &) override {}
  void WindowDestroyed(HWND) override {}
  void WindowShown(HWND, bool) override {}
  void WindowMoved(HWND, const RECT &) override {}
  void Present(HWND h, const w32::SurfaceView &, const RECT &r) override { presented.push_back({h, r}); }
  void SetCursor(HCURSOR) override {}
  void WaitForInput(int) override {}
  void Beep(UINT) override {}
};

TEST_F(Paint, HostIsShownOnlyWhatChanged) {
  RecordingHost host;
  w32::SetHostBackend(&host);
  HWND parent = Top({0, 0, 100, 100});
  HWND child = Child(parent, {30, 40, 50, 60}, 1);
  Pump();
  // Drops what was presented for the first full paint, so that only the child's repaint is
  // counted.
  host.presented.clear();
  RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_TRUE(host.presented.empty()); // not before the queue is idle
  Pump();
  // The host is a local object, so it is detached before the ASSERT below can leave the test
  // early.
  w32::SetHostBackend(nullptr);
  ASSERT_EQ(host.presented.size(), 1u);
  // The surface belongs to the top-level window, so the child's repaint is presented under the
  // parent's handle and in the parent's coordinates.
  EXPECT_EQ(host.presented[0].first, parent);
  RECT expected{30, 40, 50, 60};
  EXPECT_TRUE(EqualRect(&host.presented[0].second, &expected));
}

} // namespace
