// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cheap deadlock checks after a push: their cost on every position along the stored
// solutions of the shipped levels and one wrong push off them. The game runs them after every
// push, so they must stay far below a millisecond.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/aids/positions.h"
#include "solver/deadlock.h"

namespace {

const std::vector<BenchPosition>& Positions() {
  static const std::vector<BenchPosition> positions = BenchPositions(ShippedLevels());
  return positions;
}

void DeadGemsPerPosition(benchmark::State& state) {
  const std::vector<BenchPosition>& positions = Positions();
  size_t i = 0, marked = 0;
  for (auto _ : state) {
    const std::vector<int> dead = DeadGems(positions[i].grid);
    marked += !dead.empty();
    benchmark::DoNotOptimize(dead);
    i = (i + 1) % positions.size();
  }
  state.counters["positions"] = static_cast<double>(positions.size());
  state.counters["marked_share"] =
      benchmark::Counter(static_cast<double>(marked), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DeadGemsPerPosition);

// The slowest single position, so that a bad case is not hidden in the mean.
void WorstPosition(benchmark::State& state) {
  const std::vector<BenchPosition>& positions = Positions();
  size_t worst = 0;
  double worst_ns = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    const auto began = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k) benchmark::DoNotOptimize(DeadGems(positions[i].grid));
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - began).count() /
        20;
    if (ns > worst_ns) worst_ns = ns, worst = i;
  }
  for (auto _ : state) benchmark::DoNotOptimize(DeadGems(positions[worst].grid));
  state.counters["level"] = positions[worst].level;
}
BENCHMARK(WorstPosition);

}  // namespace

BENCHMARK_MAIN();
