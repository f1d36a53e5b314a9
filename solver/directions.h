// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four directions of the board, in the one order that everything counting them uses
// (neighbours, tables, written moves): up, down, left, right, lettered udlr for a walk and UDLR
// for a push.

#include <array>
#include <cstddef>
#include <optional>

enum class Direction { Up, Down, Left, Right };

inline constexpr std::array<Direction, 4> kDirections = {Direction::Up, Direction::Down,
                                                         Direction::Left, Direction::Right};
inline constexpr char kWalkLetters[] = "udlr";
inline constexpr char kPushLetters[] = "UDLR";

// The order in which the game tries held arrow keys, and in which the mouse's paths try the
// ways out of a cell: it decides which key wins and which of two equally short paths is walked,
// so it stays as players know it.
inline constexpr std::array<Direction, 4> kTryOrder = {Direction::Down, Direction::Up,
                                                       Direction::Left, Direction::Right};

// Position of a direction in kDirections, for tables kept in that order.
constexpr int DirectionIndex(Direction d) { return static_cast<int>(d); }

// The opposite of the direction with index `direction`, as an index.
constexpr int OppositeOf(int direction) { return direction ^ 1; }

struct CellStep {
  int columns, rows;
};
// One cell in direction d.
constexpr CellStep StepOf(Direction d) {
  constexpr std::array<CellStep, 4> kSteps = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
  return kSteps[static_cast<size_t>(DirectionIndex(d))];
}

constexpr char WalkLetter(Direction d) { return kWalkLetters[DirectionIndex(d)]; }
constexpr char PushLetter(Direction d) { return kPushLetters[DirectionIndex(d)]; }

// The direction of a written move, a walk or a push; nothing for another character.
std::optional<Direction> DirectionOfLetter(char letter);
// Whether a written move is a push (UDLR).
bool IsPushLetter(char letter);
