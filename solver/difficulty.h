// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The measures a level is designed and put in order by, taken along a solution of it, and the
// difficulty they add up to: what the toolkit's stats list and the level editor shows.

#include <cstdint>
#include <optional>
#include <string>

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
  std::optional<int> idle_gems;  // the toolkit's IdleGems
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

// The effort of a proof: the states a search expanded; nothing when it stopped short of one.
std::optional<uint64_t> ProofEffort(const SolveResult& r);

struct Measured {
  LevelStats stats;
  std::string error;  // the solution does not solve the grid
};
Measured MeasureLevel(const Grid& grid, const std::string& solution, std::optional<uint64_t> effort,
                      const StatsLimits& limits);

// Whether a solution exists that pushes each gem in one unbroken run, ending on a target, and
// never moves it again. Nothing when the search does not fit max_positions.
std::optional<bool> SolvableOneAtATime(const PushRoom& room, uint64_t max_positions);

double Difficulty(const LevelStats& stats);

