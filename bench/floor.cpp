#include "floor.h"

#include <cstdlib>
#include <cstring>
#include <string>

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

void RegisterFloor(const char *label, size_t pixels) {
  std::string name = std::string("Floor/") + label;
  benchmark::RegisterBenchmark(name.c_str(), [pixels](benchmark::State &state) {
    FloorBuffers buffers(pixels);
    for (auto _ : state) buffers.Run();
    SetPixelsTouched(state, pixels);
  });
}

} // namespace bench
