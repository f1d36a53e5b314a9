// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every question the game puts to the solver, with the budgets it grants: the hint and the
// proof that a position has no solution left. Both run away from the game's thread, on a copy
// of the position.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/hint.h"
#include "solver/grid.h"
#include "solver/proven_lines.h"
#include "solver/solver.h"

// What a hint may cost: the search for the best solution first, then, if that gives up, a
// fast search for any solution. Together well inside the two seconds a player waits at most.
struct HintBudget {
  double best_seconds = 1.2;
  uint64_t best_states = 2'000'000;
  double any_seconds = 0.5;
};

// The budget of the `asked`-th hint asked for in one position, from 1: the first is the quick
// one above; each later one searches twice as long for the best as the one before, up to
// kLongestHintSeconds, in the same memory.
inline constexpr double kLongestHintSeconds = 30;
HintBudget HintBudgetFor(int asked);

// The bounds of every search the game runs while the player plays or draws: `seconds`, and the
// states and memory a desktop spares.
SolveLimits PlayLimits(double seconds, SolveMode mode, const std::atomic<bool>& cancel);

// A position along one of the `proven` lines is answered from it at once; a search that meets
// one follows it once nothing else can be shorter.
Hint FindHint(const Grid& position, const std::atomic<bool>& cancel, const HintBudget& budget = {},
              const ProvenLines* proven = nullptr);

// What the note above the field says of a hint; empty for a cancelled one.
std::string HintNote(const Hint& hint);
inline constexpr char kNoSolutionNote[] = "No solution from here: undo with Return";

// The stored best solution of a level file, when its folder holds one proven on this board:
// `start` is the level as it starts.
ProvenLines StoredLines(const std::filesystem::path& level_file, const Grid& start);

// The idle proof of a position, for any solution or none within a short budget: Unsolvable
// proves it lost. A position along one of the `proven` lines is Solved at once.
SolveStatus ProvePosition(const Grid& position, const std::atomic<bool>& cancel,
                          const ProvenLines* proven = nullptr);
