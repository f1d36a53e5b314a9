// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the level editor says of the level being drawn: what stops it being played, or what
// the solver proves of it within a second, with its difficulty. The search runs on the
// window's worker like the hint; its answer is one line of text.

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "core/level_editor.h"
#include "solver/grid.h"

// What stops the board (plain-text rows) before any search: "no figure", "3 gems, 2 targets",
// the field's refusal of the board, or "a gem no push can move". Empty when nothing does; then
// `grid` is the board placed in the field.
std::string Obstacle(const std::vector<std::string>& rows, Grid& grid);

// The search, as the worker runs it: the best solution first, any solution when that gives
// up, and the difficulty along a solution found. Its answer is a line of text.
std::string JudgeLevel(const Grid& grid, const std::atomic<bool>& cancel);

struct LevelVerdict {
  enum class Kind { Proven, Unproven, Unsolvable, NotFound, Cancelled };
  Kind kind = Kind::NotFound;
  int moves = 0, pushes = 0;
  std::optional<double> difficulty;  // along the solution found
};
std::optional<LevelVerdict> ParseVerdict(const std::string& answer);

// "solvable: 34 moves, 9 pushes (proven best)", "no solution (proven)", "a way through in 51
// moves, not proven the best" or "no solution found in time"; empty for a cancelled search.
std::string VerdictText(const LevelVerdict& verdict);
// "difficulty 5.21", as the toolkit's stats measure it; empty when there is none.
std::string DifficultyText(const LevelVerdict& verdict);

inline constexpr char kThinkingText[] = "Thinking...";

// The marks of play on the board being drawn, by its cells (row by row): floor from which no
// push brings a gem to a target, and the gems that stand on such floor. None where the board
// cannot be placed in the field.
struct DeadMarks {
  std::vector<bool> cells, gems;
};
DeadMarks DeadOnBoard(const LevelEditor& editor);
