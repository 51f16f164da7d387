// The dial's colour rule and circle pixels, and the GDI calls of one dial paint made directly on
// memory DCs, each next to its floor.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <string>

#include "DialMapping.h"
#include "ShadeColor.h"
#include "ShadedCircle.h"
#include "alloc_count.h"
#include "floor.h"
#include "gdi_paint.h"

namespace {

const COLORREF kDark = RGB(64, 64, 64);
const COLORREF kLight = RGB(255, 255, 255);

void BM_ShadeColor(benchmark::State &state) {
  double a = -3.2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ShadeColor(a, kDark, kLight));
    a += 0.01;
    if (a > 3.2) a = -3.2;
  }
}
BENCHMARK(BM_ShadeColor)->Name("ShadeColor");

// The rule evaluated afresh: one arctangent and eight cosines per step of the walk.
void BM_ComputeShadedCircle(benchmark::State &state) {
  std::vector<ShadedPixel> pixels;
  int radius = int(state.range(0));
  for (auto _ : state) {
    ComputeShadedCircle(radius, kDark, kLight, pixels);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.counters["circle_pixels"] = double(pixels.size());
}
BENCHMARK(BM_ComputeShadedCircle)->Name("ShadedCircleRule")->Arg(8)->Arg(32)->Arg(128);

// The circle as painting sets it: cached pixels, one SetPixelV each, into a memory DC.
void BM_ShadedCirclePixels(benchmark::State &state) {
  int radius = int(state.range(0));
  int side = 2 * radius + 3;
  bench::MemoryTarget target(side, side);
  bench::HeapMeter heap(state);
  for (auto _ : state) {
    for (const ShadedPixel &px : *CachedShadedCircle(radius, kDark, kLight))
      ::SetPixelV(target.dc(), radius + 1 + px.dx, radius + 1 + px.dy, px.cr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShadedCirclePixels)->Name("ShadedCircleSetPixelV")->Arg(8)->Arg(32)->Arg(128);

// A pointer position mapped to a dial position, with the zero angle at 0 and at INT_MAX: the
// direction is brought into one turn by one remainder, however many turns the zero angle is.
void BM_PositionFromPoint(benchmark::State &state) {
  int zero = int(state.range(0));
  POINT pt{78, 21};
  LONGLONG pos = 0;
  for (auto _ : state) {
    DialPositionFromPoint(pt, 0, 359, zero, false, POINT{50, 50}, pos);
    benchmark::DoNotOptimize(pos);
    pt.x ^= 1;
  }
}
BENCHMARK(BM_PositionFromPoint)->Name("PositionFromPoint/zero")->Arg(0)->Arg(2147483647);

// Every GDI call of a ring-look dial paint with a label, on memory DCs: the platform's share of a
// paint without the window manager and the framework.
void BM_GdiPaintSequence(benchmark::State &state) {
  int side = int(state.range(0));
  bench::MemoryTarget screen(side, side);
  bench::GdiDialPainter painter(side);
  bench::PairedFloor floor(size_t(side) * size_t(side));
  {
    bench::HeapMeter heap(state);
    for (auto _ : state) {
      painter.Paint(screen.dc());
      benchmark::ClobberMemory();
      floor.Tick(state);
    }
  }
  floor.Report(state);
}
BENCHMARK(BM_GdiPaintSequence)->Name("GdiPaintSequence")->Arg(64)->Arg(128)->Arg(256)->Arg(512);

} // namespace
