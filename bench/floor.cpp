#include "floor.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace bench {

namespace {
constexpr size_t kPage = 4096;
constexpr size_t kSkew = kPage / 2 + 64; // far from any small distance modulo 4 KiB
} // namespace

FloorBuffers::FloorBuffers(size_t pixels) : bytes_(pixels * sizeof(uint32_t)) {
  size_t srcSpan = (bytes_ + kPage - 1) / kPage * kPage;
  block_ = std::aligned_alloc(kPage, srcSpan + kSkew + srcSpan + kPage);
  auto *base = static_cast<unsigned char *>(block_);
  src_ = reinterpret_cast<uint32_t *>(base);
  dst_ = reinterpret_cast<uint32_t *>(base + srcSpan + kSkew);
  std::memset(dst_, 0, bytes_); // fault the pages in before timing
}

FloorBuffers::~FloorBuffers() { std::free(block_); }

void FloorBuffers::Run() {
  std::memset(src_, 0xC0, bytes_);
  benchmark::ClobberMemory();
  std::memcpy(dst_, src_, bytes_);
  benchmark::DoNotOptimize(dst_);
  benchmark::ClobberMemory();
}

void PairedFloor::Measure(benchmark::State *state) {
  if (state) state->PauseTiming();
  buffers_.Run(); // warms the floor's buffers after the case
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kRuns; ++i) buffers_.Run();
  auto t1 = std::chrono::steady_clock::now();
  ns_ += std::chrono::duration<double, std::nano>(t1 - t0).count();
  runs_ += kRuns;
  if (state) state->ResumeTiming();
}

void PairedFloor::Report(benchmark::State &state) {
  if (runs_ == 0) Measure(nullptr); // a case too slow for a measurement inside its loop
  state.counters["pixels"] = double(pixels_);
  state.counters["floor_ns"] = ns_ / double(runs_);
}

} // namespace bench
