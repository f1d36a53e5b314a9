// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The measures a level is designed and put in order by, taken along a solution of it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "solver/difficulty.h"
#include "solver/grid.h"
#include "solver/solver.h"

// The one place where stats and the generator call the solver: for a move-optimal solution
// (and the effort of its proof), or any solution.
SolveResult AskSolver(const Grid& grid, SolveMode mode, double seconds, uint64_t max_states);

// Gems a move-optimal solution never moves: those on targets whose turning into wall, their
// target with them, leaves the optimum (moves, then pushes) as it was. Walling a gem in keeps
// exactly the solutions that never move it, so an equal optimum is one of them; a gem that can
// never move at all always counts. `optimum` is the level's proven move-optimal result; nothing
// when it is not proven or a walled level's solve gives up.
std::optional<int> IdleGems(const Grid& grid, const SolveResult& optimum, double solve_seconds);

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
