// A dial attached to a real trackbar in a headless top-level window: whole WM_PAINTs, the
// rasterisers as painting calls them, and one drag move through to the composed surface.
#include <afxwin.h>
#include <afxcmn.h>
#include <commctrl.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "CircleRaster.h"
#include "KolvaneCtrl.h"
#include "alloc_count.h"
#include "bench_dial.h"
#include "floor.h"
#include "gdi_paint.h"
#include "w32/host_backend.h"

namespace {

const int kSides[] = {64, 128, 256, 512};

size_t Area(int side) { return size_t(side) * size_t(side); }

// One whole WM_PAINT: off-screen bitmap, background, circles, face, thumb, label, BitBlt.
void BM_Paint(benchmark::State &state, int side, bool rotary) {
  bench::BenchDial d(side, rotary);
  for (int i = 0; i < 3; ++i) d.Paint(); // caches and glyphs warm
  bench::PairedFloor floor(Area(side));
  {
    bench::HeapMeter heap(state);
    for (auto _ : state) {
      d.Paint();
      floor.Tick(state);
    }
  }
  floor.Report(state);
  state.counters["buffer_bytes"] = double(Area(side) * 4);
}

// One drag move that changes the position: input event, hit test, WM_MOUSEMOVE, SetPosFromPoint,
// the posted WM_HSCROLL handled by the parent, the immediate repaint into the top-level surface.
void BM_DragMove(benchmark::State &state, int side) {
  bench::BenchDial d(side, false);
  bench::BenchDial::Input(w32::InputEvent::ButtonDown, d.ScreenPoint(90));
  // Each move goes to the opposite side of the dial, so every one changes the position.
  bool right = true;
  for (int i = 0; i < 4; ++i) {
    right = !right;
    bench::BenchDial::Input(w32::InputEvent::MouseMove, d.ScreenPoint(right ? 90 : 270));
  }
  int moves = 0, changes = 0;
  bench::PairedFloor floor(Area(side));
  for (auto _ : state) {
    int before = d.Pos();
    right = !right;
    bench::BenchDial::Input(w32::InputEvent::MouseMove, d.ScreenPoint(right ? 90 : 270));
    ++moves;
    changes += d.Pos() != before;
    floor.Tick(state);
  }
  bench::BenchDial::Input(w32::InputEvent::ButtonUp, d.ScreenPoint(90));
  if (changes != moves) state.SkipWithError("a move did not change the position");
  floor.Report(state);
}

// The rasteriser as painting calls it, on a memory DC behind a CDC.
void BM_DrawShadedCircle(benchmark::State &state, int radius) {
  int side = 2 * radius + 3;
  bench::MemoryTarget target(side, side);
  CDC *dc = CDC::FromHandle(target.dc());
  for (auto _ : state) {
    DrawShadedCircle(dc, radius + 1, radius + 1, radius, RGB(64, 64, 64), RGB(255, 255, 255));
    benchmark::ClobberMemory();
  }
}

struct Register {
  Register() {
    for (int side : kSides) {
      std::string s = std::to_string(side);
      benchmark::RegisterBenchmark(("Paint/ring/" + s).c_str(), BM_Paint, side, false);
      benchmark::RegisterBenchmark(("Paint/rotary/" + s).c_str(), BM_Paint, side, true);
      benchmark::RegisterBenchmark(("DragMove/" + s).c_str(), BM_DragMove, side);
    }
    for (int r : {8, 32, 128})
      benchmark::RegisterBenchmark(("DrawShadedCircle/" + std::to_string(r)).c_str(), BM_DrawShadedCircle, r);
  }
} g_register;

} // namespace
