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

void SolveBoard(benchmark::State& state, const HardBoard& board) {
  const Placement placed = PlaceInGrid(board.rows);
  if (!placed.error.empty()) {
    state.SkipWithError(placed.error.c_str());
    return;
  }
  SolveResult result;
  for (auto _ : state) {
    result = Solve(placed.grid);
    benchmark::DoNotOptimize(result);
  }
  state.counters["moves"] = result.moves;
  state.counters["pushes"] = result.pushes;
  state.counters["expanded"] = static_cast<double>(result.expanded);
  state.counters["stored"] = static_cast<double>(result.stored);
  state.counters["seconds"] = result.seconds;
  state.counters["MB"] = result.megabytes;  // the search's tables
  state.SetLabel(std::string(Verdict(result)) + ": " + StatusName(result.status));
}

}  // namespace

int main(int argc, char** argv) {
  for (const HardBoard& board : kBoards) {
    benchmark::RegisterBenchmark((std::string("HardBoard/") + board.name).c_str(),
                                 [&board](benchmark::State& s) { SolveBoard(s, board); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory (max RSS): %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
