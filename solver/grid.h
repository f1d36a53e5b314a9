// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A level as the toolkit sees it: the cell codes of a level file, without the bytes around them
// that the game never reads. The shipped levels fill the 18 x 12 field; a collection's may be
// any size up to 64 x 48.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/cells.h"
#include "solver/directions.h"

inline constexpr int kCells = kColumns * kRows;

struct Grid {
  Grid() = default;
  Grid(int width, int height, uint8_t code = 0)
      : columns(width), rows(height), codes(static_cast<size_t>(width * height), code) {}

  int columns = kColumns, rows = kRows;
  std::vector<uint8_t> codes = std::vector<uint8_t>(kCells);  // row-major, (c, r) at r * columns + c

  int cells() const { return columns * rows; }
  uint8_t& at(int c, int r) { return codes[static_cast<size_t>(r * columns + c)]; }
  uint8_t at(int c, int r) const { return codes[static_cast<size_t>(r * columns + c)]; }
  bool operator==(const Grid&) const = default;
};

// The bytes of a level file of `columns` x `rows` cells: the 15 bytes before its cells and the
// 4 after them, as around the 18 x 12 field's 216.
int LevelBytes(int columns, int rows);

// The cells of a level file, or nothing when it is shorter than a level of that size.
std::optional<Grid> GridFromFile(const std::string& bytes, int columns = kColumns,
                                 int rows = kRows);

// The bytes of a level file holding the grid: 235 for the 18 x 12 field.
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
int Neighbour(const Grid& grid, int cell, int direction);
int Neighbour(const Grid& grid, int cell, Direction d);

// The move rule: what a move of the figure standing on `cell` in direction d is. A walk goes
// onto a cell with neither wall nor gem; a push moves the gem there onto such a cell beyond.
enum class MoveKind { None, Walk, Push };
MoveKind MoveFrom(const Grid& grid, int cell, Direction d);

// The flood fill: breadth first from `start` over the cells she can walk to (gems stop her
// when `gems_block`), trying the directions in kTryOrder. Each cell reached holds the index of
// the direction of the step that first reached it, the start kStartCell, the rest kUnreached.
inline constexpr int kUnreached = -1;
inline constexpr int kStartCell = 4;
std::vector<int> StepsFrom(const Grid& grid, int start, bool gems_block);

// Cells the player can walk to from the start, gems counted as passable.
std::vector<bool> RoomOf(const Grid& grid);

// Plays one move of a solution, a walk (udlr) or a push (UDLR), on the grid; false, and the
// grid unchanged, when the rules do not allow it.
bool PlayMove(Grid& grid, char letter);

// Every push the figure can make after walking from where she stands, each as the position it
// leaves.
std::vector<Grid> PushesFrom(const Grid& grid);
