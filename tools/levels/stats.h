// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The measures a level is designed and put in order by, taken along a solution of it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "solver/grid.h"
#include "solver/push_graph.h"
#include "solver/solver.h"

struct StatsLimits {
  double solve_seconds = 60;
  // Of the push graph and of the one-at-a-time search, each.
  uint64_t max_positions = 2'000'000;
  // Beyond the push graph the solver decides whether a push loses the level, with this many
  // states for each.
  uint64_t trap_states = 100'000;
};

// A figure that did not fit its limit is left out.
struct LevelStats {
  int gems = 0;
  std::optional<int> idle_gems;  // see IdleGems
  int moves = 0;
  int pushes = 0;
  std::optional<uint64_t> effort;  // states the solver expanded to prove the level
  double unused_floor = 0;  // share of the room that neither the figure nor a gem ever enters
  std::optional<double> dead_share;   // of the positions reachable by pushes, those unsolvable
  std::optional<int> traps;           // pushes on offer along the solution that lose the level
  std::optional<int> trapped_pushes;  // solution pushes with at least one such push beside them
  std::optional<bool> one_at_a_time;
  double difficulty = 0;
};

// The one place where stats and the generator call the solver: for a move-optimal solution
// (and the effort of its proof), or any solution.
SolveResult AskSolver(const Grid& grid, SolveMode mode, double seconds, uint64_t max_states);

struct Measured {
  LevelStats stats;
  std::string error;  // the solution does not solve the grid
};
Measured MeasureLevel(const Grid& grid, const std::string& solution, std::optional<uint64_t> effort,
                      const StatsLimits& limits);

// Whether a solution exists that pushes each gem in one unbroken run, ending on a target, and
// never moves it again. Nothing when the search does not fit max_positions.
std::optional<bool> SolvableOneAtATime(const PushRoom& room, uint64_t max_positions);

// Gems a move-optimal solution never moves: those on targets whose turning into wall, their
// target with them, leaves the optimum (moves, then pushes) as it was. Walling a gem in keeps
// exactly the solutions that never move it, so an equal optimum is one of them; a gem that can
// never move at all always counts. `optimum` is the level's proven move-optimal result; nothing
// when it is not proven or a walled level's solve gives up.
std::optional<int> IdleGems(const Grid& grid, const SolveResult& optimum, double solve_seconds);

double Difficulty(const LevelStats& stats);

// Spearman's: the correlation of the ranks, tied values sharing their mean rank.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b);

struct StatsRow {
  int number = 0;
  std::string title;
  LevelStats stats;
};

// A Markdown table, or CSV, with the rank correlation of difficulty and number below the table.
std::string StatsTable(const std::vector<StatsRow>& rows, bool csv);

struct StatsReading {
  std::vector<StatsRow> rows;
  std::vector<std::string> errors;  // each names the level, and its line where there is one
};

// The levels of a source text, measured along their stored solutions, which must replay under
// the game's own rules; the level files for the replay are written into scratch_dir.
StatsReading StatsOfSource(const std::string& text, const std::filesystem::path& scratch_dir,
                           const StatsLimits& limits);

// A level file, measured along the solver's solution.
StatsReading StatsOfLevelFile(const std::string& bytes, int number, const std::string& title,
                              const StatsLimits& limits);
