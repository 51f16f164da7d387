// The floor every case is measured against: writing and then copying the pixels it touches.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace bench {

// Two pixel buffers of the same size whose addresses differ by half a page modulo 4 KiB, so the
// copy never hits the slow path glibc's memcpy takes for buffers a few bytes apart modulo 4 KiB.
class FloorBuffers {
public:
  explicit FloorBuffers(size_t pixels);
  ~FloorBuffers();
  FloorBuffers(const FloorBuffers &) = delete;
  FloorBuffers &operator=(const FloorBuffers &) = delete;

  // memset of the area's 32-bit pixels, then memcpy of them.
  void Run();

private:
  void *block_ = nullptr;
  uint32_t *src_ = nullptr;
  uint32_t *dst_ = nullptr;
  size_t bytes_ = 0;
};

// The floor of a case, measured inside the case's own timing loop: every few iterations the timer
// stops and the floor runs a few times, timed apart. The case and its floor then see the machine
// as it is at that moment; on a shared machine it does not keep still from one benchmark to the
// next. The floor's first run after the case's iterations only warms its buffers and is not
// counted, so the floor is timed as warm as the case.
class PairedFloor {
public:
  explicit PairedFloor(size_t pixels) : buffers_(pixels), pixels_(pixels) {}
  // Once per iteration of the case's loop.
  void Tick(benchmark::State &state) {
    if (++ticks_ % kEvery == 0) Measure(&state);
  }
  // Sets the counters scripts/bench reads: the pixels touched and the floor's time per run.
  void Report(benchmark::State &state);

private:
  static constexpr int kEvery = 64; // case iterations between floor measurements
  static constexpr int kRuns = 4;   // floor runs counted per measurement
  void Measure(benchmark::State *state);
  FloorBuffers buffers_;
  size_t pixels_;
  long ticks_ = 0;
  double ns_ = 0;
  long runs_ = 0;
};

} // namespace bench
