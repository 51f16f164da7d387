// Storms of input and property changes on a dial, a tuner and a link in one top-level window
// (storm/controls_storm.h). Around every operation it checks what must always hold:
//   - a dial's position lies in its range whenever the range has positions (min <= max);
//   - a dial in a drag holds the mouse capture;
//   - every WM_HSCROLL posted carries a scroll code a dial sends (0 to 5, or 8), the position of
//     the dial named by lParam in its high word, and goes to that dial's parent;
//   - a paint changes no pixel of the top-level outside the window region of the control that
//     painted, and no operation changes a pixel outside the controls;
// and at the end, with the controls and the windows destroyed, that the live GDI objects, windows
// and icons are back where they started (plus the link's shared hand cursor, once loaded).
// Exceptions out of a window procedure end the process in the window manager itself.
#include "storm/controls_storm.h"

#include "w32/gdi_internal.h"
#include "w32/host_backend.h"
#include "w32/resources.h"
#include "w32/surface.h"

#include "hyperlink.h"

#include <commctrl.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

[[noreturn]] void Fail(const char *what, storm::Op op) {
  if (op == storm::Op::Count)
    std::fprintf(stderr, "fuzz_controls: %s\n", what);
  else
    std::fprintf(stderr, "fuzz_controls: %s (after %s)\n", what, storm::OpName(op));
  std::abort();
}

const storm::ControlsStorm *g_storm = nullptr;
storm::Op g_op = storm::Op::Count;
unsigned long long g_operations = 0; // tried in this process, for scripts/fuzz's figures

// Posted scroll notifications, checked as they are posted.
void ObserveMessage(bool posted, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!posted || msg != WM_HSCROLL || !g_storm) return;
  HWND dial = HWND(lParam);
  if (!g_storm->IsDial(dial)) Fail("a WM_HSCROLL was posted that names no dial", g_op);
  if (hwnd != GetParent(dial)) Fail("a WM_HSCROLL was posted to another window than the dial's parent", g_op);
  if (uint64_t(wParam) >> 32) Fail("a WM_HSCROLL's wParam is wider than 32 bits", g_op);
  UINT code = LOWORD(wParam);
  if (code > TB_THUMBTRACK && code != TB_ENDTRACK) Fail("a WM_HSCROLL carries a scroll code no dial sends", g_op);
  int pos = int(SendMessageA(dial, TBM_GETPOS, 0, 0));
  if (HIWORD(wParam) != WORD(pos)) Fail("a WM_HSCROLL carries another position than the dial's", g_op);
}

struct Snapshot {
  RECT parent{};
  bool visible = false;
  std::vector<uint32_t> pixels;
  RECT controls[storm::kControls]{}; // in the top-level's coordinates; empty without a window
};

Snapshot Take(const storm::ControlsStorm &s) {
  Snapshot shot;
  GetWindowRect(s.Parent(), &shot.parent);
  shot.visible = IsWindowVisible(s.Parent()) && !IsIconic(s.Parent());
  if (const w32::SurfaceView *v = w32::TopLevelSurface(s.Parent()); v && v->Valid()) {
    shot.pixels.resize(size_t(v->width) * v->height);
    for (int y = 0; y < v->height; ++y)
      std::memcpy(&shot.pixels[size_t(y) * v->width], v->Row(y), size_t(v->width) * sizeof(uint32_t));
  }
  for (int c = 0; c < storm::kControls; ++c) {
    if (HWND h = s.Window(storm::Control(c))) {
      GetWindowRect(h, &shot.controls[c]);
      OffsetRect(&shot.controls[c], -shot.parent.left, -shot.parent.top);
    }
  }
  return shot;
}

bool InAny(const RECT *rects, int n, int x, int y) {
  POINT pt{x, y};
  for (int i = 0; i < n; ++i)
    if (PtInRect(&rects[i], pt)) return true;
  return false;
}

class Checks : public storm::Watcher {
public:
  void Before(const storm::ControlsStorm &s, storm::Op op) override {
    g_op = op;
    ++g_operations;
    before_ = Take(s);
    started_ = std::chrono::steady_clock::now();
  }

  void After(const storm::ControlsStorm &s, storm::Op op) override {
    auto took = std::chrono::steady_clock::now() - started_;
    for (storm::Control c : {storm::Control::Dial, storm::Control::Tuner}) {
      HWND h = s.Window(c);
      if (!h) continue;
      int min = int(SendMessageA(h, TBM_GETRANGEMIN, 0, 0));
      int max = int(SendMessageA(h, TBM_GETRANGEMAX, 0, 0));
      int pos = int(SendMessageA(h, TBM_GETPOS, 0, 0));
      if (min <= max && (pos < min || pos > max)) Fail("a dial's position left its range", op);
      if (s.Tracking(c) && GetCapture() != h) Fail("a dial is in a drag without the mouse capture", op);
    }
    CheckPixels(s, op);
    if (trace_) Trace(s, op, std::chrono::duration<double, std::micro>(took).count());
  }

private:
  // KOLVANE_STORM_TRACE=1: each operation, the time it took (under the sanitizers) and the dials'
  // state after it, to read what an input does.
  static void Trace(const storm::ControlsStorm &s, storm::Op op, double us) {
    std::fprintf(stderr, "%-12s %9.0f us", storm::OpName(op), us);
    for (storm::Control c : {storm::Control::Dial, storm::Control::Tuner}) {
      HWND h = s.Window(c);
      if (!h) {
        std::fprintf(stderr, " | no window");
        continue;
      }
      std::fprintf(stderr, " | %d in %d..%d%s", int(SendMessageA(h, TBM_GETPOS, 0, 0)),
                   int(SendMessageA(h, TBM_GETRANGEMIN, 0, 0)), int(SendMessageA(h, TBM_GETRANGEMAX, 0, 0)),
                   s.Tracking(c) ? " dragged" : "");
    }
    std::fprintf(stderr, "%s\n", s.Window(storm::Control::Link) ? "" : " | no link");
  }

  // Only while the top-level stays where it was, shown, the same size.
  void CheckPixels(const storm::ControlsStorm &s, storm::Op op) {
    Snapshot after = Take(s);
    if (!before_.visible || !after.visible || !EqualRect(&before_.parent, &after.parent) ||
        before_.pixels.size() != after.pixels.size() || after.pixels.empty())
      return;
    int width = after.parent.right - after.parent.left;
    int height = int(after.pixels.size()) / width;
    RECT mayChange[2 * storm::kControls];
    for (int c = 0; c < storm::kControls; ++c) {
      mayChange[2 * c] = before_.controls[c];
      mayChange[2 * c + 1] = after.controls[c];
    }

    // A paint that nothing else accompanies: only the painted control's own visible pixels.
    HWND painted = op == storm::Op::Paint ? s.Window(s.Painted()) : nullptr;
    HRGN region = nullptr;
    RECT own{};
    if (painted) {
      own = after.controls[int(s.Painted())];
      region = CreateRectRgn(0, 0, 0, 0);
      if (GetWindowRgn(painted, region) == ERROR) {
        DeleteObject(region);
        region = nullptr;
      }
    }
    for (int y = 0; y < height; ++y) {
      const uint32_t *was = &before_.pixels[size_t(y) * width], *is = &after.pixels[size_t(y) * width];
      if (std::memcmp(was, is, size_t(width) * sizeof *is) == 0) continue;
      for (int x = 0; x < width; ++x) {
        if (was[x] == is[x]) continue;
        if (!InAny(mayChange, 2 * storm::kControls, x, y)) Fail("a pixel outside every control changed", op);
        if (!painted) continue;
        POINT pt{x, y};
        if (!PtInRect(&own, pt) || (region && !PtInRegion(region, x - own.left, y - own.top)))
          Fail("a control's paint changed a pixel outside its window", op);
      }
    }
    if (region) DeleteObject(region);
  }

  Snapshot before_;
  std::chrono::steady_clock::time_point started_;
  bool trace_ = std::getenv("KOLVANE_STORM_TRACE") != nullptr;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  w32::SetMessageObserver(&ObserveMessage);
  std::atexit([] { std::fprintf(stderr, "stat::storm_operations: %llu\n", g_operations); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  w32::gdi::LiveCounts gdi = w32::gdi::GetLiveCounts();
  size_t windows = w32::LiveWindowCount(), icons = w32::LiveIconCount();
  bool hadCursor = CHyperLink::s_hHandCursor != nullptr;
  {
    storm::ControlsStorm s;
    g_storm = &s;
    Checks checks;
    s.Run(data, size, checks);
    g_storm = nullptr;
  }
  w32::gdi::LiveCounts end = w32::gdi::GetLiveCounts();
  if (end.dcs != gdi.dcs || end.bitmaps != gdi.bitmaps || end.brushes != gdi.brushes || end.pens != gdi.pens ||
      end.fonts != gdi.fonts || end.regions != gdi.regions) {
    std::fprintf(stderr,
                 "fuzz_controls: live at the start and at the end: dcs %zu %zu, bitmaps %zu %zu, brushes %zu %zu, "
                 "pens %zu %zu, fonts %zu %zu, regions %zu %zu\n",
                 gdi.dcs, end.dcs, gdi.bitmaps, end.bitmaps, gdi.brushes, end.brushes, gdi.pens, end.pens, gdi.fonts,
                 end.fonts, gdi.regions, end.regions);
    Fail("GDI objects are left alive at the end", storm::Op::Count);
  }
  if (w32::LiveWindowCount() != windows) Fail("windows are left alive at the end", storm::Op::Count);
  size_t cursor = !hadCursor && CHyperLink::s_hHandCursor != nullptr; // shared for the process's life
  if (w32::LiveIconCount() != icons + cursor) Fail("icons are left alive at the end", storm::Op::Count);
  return 0;
}
