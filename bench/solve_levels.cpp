// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Proves every shipped level move-optimal: solve time per level, the total, and the peak
// memory of the process.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "solver/solver.h"
#include "tools/levels/level_source.h"

namespace {

// Shared by every registered benchmark through a reference: run counts the levels whose search
// finished, solved counts those that also matched the stored solution, and seconds sums the
// solver's own reported times.
struct Totals {
  double seconds = 0;
  int run = 0;
  int solved = 0;
};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs one iteration per level, so result holds that single search. Its time, moves, pushes and
// counts become counters even when the search fails.
void SolveLevel(benchmark::State& state, const SourceLevel& level, Totals& totals) {
  SolveResult result;
  for (auto _ : state) {
    result = Solve(level.grid, {.seconds = 15});
    benchmark::DoNotOptimize(result);
  }
  totals.seconds += result.seconds;
  ++totals.run;
  state.counters["moves"] = result.moves;
  state.counters["pushes"] = result.pushes;
  state.counters["expanded"] = static_cast<double>(result.expanded);
  state.counters["stored"] = static_cast<double>(result.stored);
  state.counters["seconds"] = result.seconds;
  // A level counts as solved only if the search finished and found exactly the stored move and
  // push counts. Any other status, or a different optimum, marks the benchmark as errored but
  // still counts in run.
  if (result.status != SolveStatus::Solved) {
    state.SkipWithError(StatusName(result.status));
  } else if (result.moves != level.moves || result.pushes != level.pushes) {
    state.SkipWithError("the solver's best differs from the stored solution");
  } else {
    ++totals.solved;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Any error in the level source ends the program with status 1 before a benchmark is registered.
  const SourceReading source =
      ReadLevelSource(ReadAll(std::filesystem::path(KORVALITH_SOURCE_DIR) / "levels/levels.txt"));
  if (!source.errors.empty()) {
    for (const auto& e : source.errors) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  Totals totals;
  for (size_t i = 0; i < source.levels.size(); ++i) {
    const SourceLevel& level = source.levels[i];
    // Benchmark names count from 1: the first level is SolveLevel/1. The lambda keeps references
    // to level and totals, which stay valid because both live until main returns.
    benchmark::RegisterBenchmark(
        ("SolveLevel/" + std::to_string(i + 1)).c_str(),
        [&level, &totals](benchmark::State& s) { SolveLevel(s, level, totals); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "levels proven optimal: %d of %d\ntotal solve time: %.2f s\npeak memory (max RSS): %.1f "
      "MB\n",
      totals.solved, totals.run, totals.seconds, static_cast<double>(usage.ru_maxrss) / 1024.0);
  // Only the levels a filter let run are counted, so exit status 0 means every level that ran
  // matched its stored solution.
  return totals.solved == totals.run ? 0 : 1;
}
