// The time bound of single operations: each input of the controls storm's seed corpus
// (fuzz/corpus/fuzz_controls) replayed, each operation timed from its first message to the idle
// queue after it, the slowest reported against a whole paint of a 512 x 512 dial measured in the
// same repetition. The corpus holds the extremes on purpose: thumb radii beyond 32767, zero
// angles at the ends of int, label heights at the ends of int, huge and empty sizes, upside-down
// ranges.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_dial.h"
#include "storm/controls_storm.h"

namespace {

struct Input {
  std::string name;
  std::vector<uint8_t> bytes;
};

std::vector<Input> Corpus() {
  std::vector<Input> inputs;
  for (const auto &entry : std::filesystem::directory_iterator(KOLVANE_STORM_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    inputs.push_back({entry.path().filename().string(),
                      std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
  std::sort(inputs.begin(), inputs.end(), [](const Input &a, const Input &b) { return a.name < b.name; });
  return inputs;
}

// The slowest operation seen, and its kind.
class Stopwatch : public storm::Watcher {
public:
  void Before(const storm::ControlsStorm &, storm::Op) override { start_ = Clock::now(); }
  void After(const storm::ControlsStorm &, storm::Op op) override {
    double ns = std::chrono::duration<double, std::nano>(Clock::now() - start_).count();
    ++operations;
    if (ns <= slowestNs) return;
    slowestNs = ns;
    slowest = storm::OpName(op);
  }

  double slowestNs = 0;
  std::string slowest;
  long operations = 0;

private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
};

void Replay(const Input &input, Stopwatch &watch) {
  storm::ControlsStorm storm;
  storm.Run(input.bytes.data(), input.bytes.size(), watch);
}

// The median of a few whole paints of a 512 x 512 dial in the ring look, as Paint/ring/512 paints.
double Paint512Ns() {
  bench::BenchDial d(512, false);
  for (int i = 0; i < 3; ++i) d.Paint();
  std::vector<double> ns;
  for (int i = 0; i < 15; ++i) {
    auto start = std::chrono::steady_clock::now();
    d.Paint();
    ns.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(ns.begin(), ns.begin() + ns.size() / 2, ns.end());
  return ns[ns.size() / 2];
}

// Each iteration replays one input; its time is that of the input's slowest single operation. A
// first replay, not timed, loads what a program loads once (a font size's glyphs, the circles the
// cache keeps).
void BM_StormSlowestOperation(benchmark::State &state, const Input &input) {
  Stopwatch warm;
  Replay(input, warm);
  double paintNs = 0;
  Stopwatch watch;
  for (auto _ : state) {
    watch = Stopwatch();
    Replay(input, watch);
    paintNs = Paint512Ns();
    state.SetIterationTime(watch.slowestNs * 1e-9);
  }
  state.SetLabel(watch.slowest);
  state.counters["paint512_ns"] = paintNs;
  state.counters["operations"] = double(watch.operations);
}

struct Register {
  Register() {
    static const std::vector<Input> inputs = Corpus();
    for (const Input &input : inputs)
      benchmark::RegisterBenchmark(("StormSlowest/" + input.name).c_str(), BM_StormSlowestOperation, input)
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMicrosecond);
  }
} g_register;

} // namespace
