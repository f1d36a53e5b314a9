// Boards harder than any shipped level: dense stores and open rooms with six to eight gems. Each
// is searched move-optimally under the solver's default limits; run one board per process
// (--benchmark_filter=HardBoard/NAME) to read its own peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/levels/plain_text.h"
#include "tools/levels/solver.h"

namespace {

struct HardBoard {
  const char* name;
  std::vector<std::string> rows;
};

const HardBoard kBoards[] = {
    {"OpenRoom6",
     {"################", "#              #", "#  $   $  ...  #", "#      @   ..  #",
      "#  $   $     . #", "#    $   $     #", "#              #", "################"}},
    {"OpenRoom8",
     {"################", "#              #", "# $  $  $  ... #", "#          ... #",
      "#  $  $ @   .. #", "#              #", "# $  $  $      #", "#              #",
      "################"}},
    {"DenseStore6",
     {"##########", "#....#   #", "#.. $  $ #", "###  $$  #", "  # $  $ #", "  #    @ #",
      "  ########"}},
    {"DenseStore7",
     {"###########", "#...  #   #", "#...  $ $ #", "#.  ## $  #", "###   $$  #", "  #  $  $ #",
      "  #     @ #", "  #########"}},
    {"DenseStore8",
     {"############", "#....  #   #", "#....    $ #", "##  ### $  #", " #   $  $  #",
      " # $ $$ $  #", " #      @  #", " ###########"}},
};

void SolveBoard(benchmark::State& state, const HardBoard& board, SolveMode mode) {
  const Placement placed = PlaceInGrid(board.rows);
  if (!placed.error.empty()) {
    state.SkipWithError(placed.error.c_str());
    return;
  }
  SolveResult result;
  for (auto _ : state) {
    result = Solve(placed.grid, {.seconds = 60, .max_megabytes = 2048, .mode = mode});
    benchmark::DoNotOptimize(result);
  }
  state.counters["moves"] = result.moves;
  state.counters["pushes"] = result.pushes;
  state.counters["expanded"] = static_cast<double>(result.expanded);
  state.counters["stored"] = static_cast<double>(result.stored);
  state.counters["seconds"] = result.seconds;
  state.counters["MB"] = result.megabytes;  // the search's tables
  state.counters["pruned"] = static_cast<double>(result.pruned);
  state.counters["bytes/state"] =
      result.stored == 0 ? 0 : result.megabytes * 1024 * 1024 / static_cast<double>(result.stored);
  state.SetLabel(std::string(ModeName(result.mode)) + ", " + Verdict(result) + ": " +
                 StatusName(result.status));
}

}  // namespace

int main(int argc, char** argv) {
  const struct {
    const char* name;
    SolveMode mode;
  } modes[] = {{"push", SolveMode::PushOptimal}, {"move", SolveMode::MoveOptimal}};
  for (const HardBoard& board : kBoards) {
    for (const auto& m : modes) {
      const SolveMode mode = m.mode;
      benchmark::RegisterBenchmark(
          (std::string("HardBoard/") + board.name + "/" + m.name).c_str(),
          [&board, mode](benchmark::State& s) { SolveBoard(s, board, mode); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory (max RSS): %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
