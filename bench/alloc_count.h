// Heap use seen by a benchmark: every malloc-family call of the process is counted (operator new
// goes through malloc), so allocations inside the platform and its libraries show too.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

struct HeapCount {
  size_t calls = 0;
  size_t bytes = 0;
};

// False in sanitizer builds, whose allocator must not be replaced; the counts then stay zero.
bool HeapCountingAvailable();
HeapCount HeapSnapshot();

// Counts the heap use of the loop it is created around and reports it per iteration.
class HeapMeter {
public:
  explicit HeapMeter(benchmark::State &state) : state_(state), start_(HeapSnapshot()) {}
  ~HeapMeter() {
    HeapCount end = HeapSnapshot();
    double n = double(state_.iterations() ? state_.iterations() : 1);
    state_.counters["heap_calls"] = double(end.calls - start_.calls) / n;
    state_.counters["heap_bytes"] = double(end.bytes - start_.bytes) / n;
  }

private:
  benchmark::State &state_;
  HeapCount start_;
};

} // namespace bench
