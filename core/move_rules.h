// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When the player may walk or push on the game's layers, by the board's one move rule, and what
// each direction means to the game: its key, its History codes, its walking pictures.

#include <optional>

#include "solver/directions.h"
#include "solver/grid.h"
#include "startup/start.h"

struct DirectionInfo {
  int key;        // key code
  int dx, dy;     // offset of one cell, in pixels
  int walk_code;  // History codes
  int push_code;
  int frame_base;  // first sprite of the walking cycle
};

const DirectionInfo& Info(Direction d);

// The direction an arrow key walks; nothing for other keys.
std::optional<Direction> DirectionOfKey(int key);

// Direction of a History code (1..8).
Direction DirectionOfCode(int code);

// The letter of a History code in written solutions: udlr for walks, UDLR for pushes.
char LetterOfCode(int code);

// What a move from (px, py) in direction d would be on the current layers.
MoveKind FindMove(const Start& s, int px, int py, Direction d);
