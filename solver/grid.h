// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A level as the toolkit sees it: the 18 x 12 cell codes of a level file, without the bytes
// around them that the game never reads.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/cells.h"
#include "solver/directions.h"

inline constexpr int kCells = kColumns * kRows;

struct Grid {
  std::array<uint8_t, kCells> codes{};  // row-major, cell (c, r) from 0 at index r * 18 + c

  uint8_t& at(int c, int r) { return codes[static_cast<size_t>(r * kColumns + c)]; }
  uint8_t at(int c, int r) const { return codes[static_cast<size_t>(r * kColumns + c)]; }
  bool operator==(const Grid&) const = default;
};

// The cells of a level file, or nothing when it is shorter than a level.
std::optional<Grid> GridFromFile(const std::string& bytes);

// The 235 bytes of a level file holding the grid.
std::string FileFromGrid(const Grid& grid);

bool IsWall(uint8_t code);
bool IsTarget(uint8_t code);  // an empty or occupied target
bool HasGem(uint8_t code);
bool HasPlayer(uint8_t code);
// What the rules read in a cell, as four bits (wall, target, gem, player): cells alike to them
// alike here, whatever code the file gave them.
uint8_t CellMeaning(uint8_t code);

// Cell index of the (last) player cell, or -1.
int PlayerCell(const Grid& grid);

// The neighbour of a cell in the direction with index `direction` (of kDirections); -1 off the
// grid.
int Neighbour(int cell, int direction);
int Neighbour(int cell, Direction d);

// The move rule: what a move of the figure standing on `cell` in direction d is. A walk goes
// onto a cell with neither wall nor gem; a push moves the gem there onto such a cell beyond.
enum class MoveKind { None, Walk, Push };
MoveKind MoveFrom(const Grid& grid, int cell, Direction d);

// The flood fill: breadth first from `start` over the cells she can walk to (gems stop her
// when `gems_block`), trying the directions in kTryOrder. Each cell reached holds the index of
// the direction of the step that first reached it, the start kStartCell, the rest kUnreached.
inline constexpr int kUnreached = -1;
inline constexpr int kStartCell = 4;
std::array<int, kCells> StepsFrom(const Grid& grid, int start, bool gems_block);

// Cells the player can walk to from the start, gems counted as passable.
std::array<bool, kCells> RoomOf(const Grid& grid);

// Plays one move of a solution, a walk (udlr) or a push (UDLR), on the grid; false, and the
// grid unchanged, when the rules do not allow it.
bool PlayMove(Grid& grid, char letter);

// Every push the figure can make after walking from where she stands, each as the position it
// leaves.
std::vector<Grid> PushesFrom(const Grid& grid);
