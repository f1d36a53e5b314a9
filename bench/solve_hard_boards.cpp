// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boards harder than any shipped level: dense stores and open rooms with six to eight gems,
// designed for this benchmark. Each is searched push-optimally and move-optimally, 60 s and
// 2 GB at most; run one board and mode per process (--benchmark_filter=HardBoard/NAME/push) to
// read its own peak memory (max RSS).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "solver/plain_text.h"
#include "solver/solver.h"

namespace {

struct HardBoard {
  const char* name;
  std::vector<std::string> rows;
};

// Proven push-optimal within 60 s and 2 GB on the development machine (two shared cores).
const HardBoard kBoards[] = {
    // The first of the five boards that came before these; the other four are below.
    {"DenseStore6",
     {"##########", "#....#   #", "#.. $  $ #", "###  $$  #", "  # $  $ #", "  #    @ #",
      "  ########"}},
    // Seven gems for a store of seven in the corner.
    {"Store7Corner",
     {"##########", "#  ###   #", "# $  $ $ #", "#  #  $  #", "## # $ $ #", "#.... $# #",
      "#... @   #", "##########"}},
    // Seven gems among pillars, carried down to a store of seven.
    {"Store7Pillars",
     {" #########", "##   #   #", "#  $   $ #", "# $##$## #", "#   $  $ #", "### # ## #",
      "#...  $  #", "#.... @  #", "##########"}},
    // Eight gems for a store of eight with a one-cell column below it.
    {"Store8Column",
     {"#########", "#...#   #", "#....$  #", "#.  $ $ #", "## #$ $ #", " #  $ # #", " # $  @ #",
      " #      #", " ########"}},
    // An open room: six gems round a block of six targets, a wall stub above it.
    {"Open6Block",
     {"##############", "#            #", "#  $    $    #", "#     ##   $ #", "# $   ..     #",
      "#     ..  $  #", "#  $  ..     #", "#          @ #", "##############"}},
    // An open room: seven gems for a ring of eight targets round two pillars.
    {"Open7Ring",
     {"############", "#   #      #", "# $   $  $ #", "#    ...   #", "# $ .#.# $ #",
      "#    ...   #", "# $      $ #", "#   @  #   #", "############"}},
    // An open room: eight gems for a frame of ten targets.
    {"Open8Frame",
     {"##############", "#      #     #", "# $  $    $  #", "#   ....     #", "#   .  . $ $ #",
      "#   ....  #  #", "# $   $      #", "#          @ #", "##############"}},
    // An open room: seven gems for a stair of eight targets.
    {"Open7Stair",
     {"#############", "#     #     #", "# $  $   $  #", "#    ...  $ #", "#  $ ...    #",
      "#    .. $   #", "# $      @  #", "#           #", "#############"}},
};

// Beyond those limits today: searched all the same, to show where the solver stands.
const HardBoard kBeyond[] = {
    {"OpenRoom6",
     {"################", "#              #", "#  $   $  ...  #", "#      @   ..  #",
      "#  $   $     . #", "#    $   $     #", "#              #", "################"}},
    {"OpenRoom8",
     {"################", "#              #", "# $  $  $  ... #", "#          ... #",
      "#  $  $ @   .. #", "#              #", "# $  $  $      #", "#              #",
      "################"}},
    {"DenseStore7",
     {"###########", "#...  #   #", "#...  $ $ #", "#.  ## $  #", "###   $$  #", "  #  $  $ #",
      "  #     @ #", "  #########"}},
    {"DenseStore8",
     {"############", "#....  #   #", "#....    $ #", "##  ### $  #", " #   $  $  #",
      " # $ $$ $  #", " #      @  #", " ###########"}},
    // Eight gems for a two-row store of eight, open to the right.
    {"Store8Wide",
     {"##########", "#....    #", "#....  $ #", "###  $$  #", "  # $  $ #", "  #$ $ $@#",
      "  #      #", "  ########"}},
    // An open room: eight gems for two halls of four targets split by a wall.
    {"Open8Halls",
     {"#############", "#     #     #", "# $ $   $ $ #", "#           #", "##  ..#..  ##",
      "#   ..#..   #", "# $ $   $ $ #", "#          @#", "#############"}},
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
  state.counters["covered"] = static_cast<double>(result.covered);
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
  const struct {
    const char* prefix;
    const HardBoard* begin;
    const HardBoard* end;
  } sets[] = {{"HardBoard/", std::begin(kBoards), std::end(kBoards)},
              {"Beyond/", std::begin(kBeyond), std::end(kBeyond)}};
  for (const auto& set : sets) {
    for (const HardBoard* board = set.begin; board != set.end; ++board) {
      for (const auto& m : modes) {
        const SolveMode mode = m.mode;
        benchmark::RegisterBenchmark(
            (std::string(set.prefix) + board->name + "/" + m.name).c_str(),
            [board, mode](benchmark::State& s) { SolveBoard(s, *board, mode); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
      }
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
