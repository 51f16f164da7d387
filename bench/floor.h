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

  uint32_t *src() const { return src_; }
  uint32_t *dst() const { return dst_; }

private:
  void *block_ = nullptr;
  uint32_t *src_ = nullptr;
  uint32_t *dst_ = nullptr;
  size_t bytes_ = 0;
};

// Registers "Floor/<label>" for an area of the given number of pixels.
void RegisterFloor(const char *label, size_t pixels);

// Sets the counters scripts/bench reads: the floor a case is judged against.
inline void SetPixelsTouched(benchmark::State &state, size_t pixels) {
  state.counters["pixels"] = double(pixels);
}

} // namespace bench
