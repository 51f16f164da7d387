// Counts allocations by standing in for glibc's malloc family and forwarding to its own entry
// points, which glibc supports for exactly this.
#include "alloc_count.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define KOLVANE_BENCH_COUNT_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOLVANE_BENCH_COUNT_HEAP 0
#endif
#endif
#ifndef KOLVANE_BENCH_COUNT_HEAP
// The nested sanitizer test can leave the macro undefined, which an #else on the outer chain would
// miss.
#define KOLVANE_BENCH_COUNT_HEAP 1
#endif

namespace {
// Constant-initialised, so allocations made before dynamic initialisation are counted too.
std::atomic<size_t> g_calls{0};
std::atomic<size_t> g_bytes{0};
inline void Count(size_t n) {
  // Relaxed order keeps each total exact but does not tie the two together: a snapshot during
  // another thread's call may hold its call without its bytes.
  g_calls.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(n, std::memory_order_relaxed);
}
} // namespace

namespace bench {
bool HeapCountingAvailable() { return KOLVANE_BENCH_COUNT_HEAP != 0; }
HeapCount HeapSnapshot() {
  return HeapCount{g_calls.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)};
}
} // namespace bench

#if KOLVANE_BENCH_COUNT_HEAP
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void __libc_free(void *);
void *__libc_memalign(size_t, size_t);

void *malloc(size_t n) {
  Count(n);
  return __libc_malloc(n);
}
void *calloc(size_t count, size_t size) {
  Count(count * size);
  return __libc_calloc(count, size);
}
void *realloc(void *p, size_t n) {
  // Adds the whole new size, not the growth: 100 bytes resized to 150 add 150.
  Count(n);
  return __libc_realloc(p, n);
}
void free(void *p) { __libc_free(p); }
void *memalign(size_t alignment, size_t n) {
  Count(n);
  return __libc_memalign(alignment, n);
}
void *aligned_alloc(size_t alignment, size_t n) {
  Count(n);
  return __libc_memalign(alignment, n);
}
int posix_memalign(void **out, size_t alignment, size_t n) {
  // With 8-byte pointers, 4 fails the size test and 24 the power-of-two test (24 & 23 is 16);
  // neither is counted.
  if (alignment < sizeof(void *) || (alignment & (alignment - 1)) != 0) return EINVAL;
  Count(n);
  void *p = __libc_memalign(alignment, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}
#endif
