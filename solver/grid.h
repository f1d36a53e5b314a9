#pragma once
// A level as the toolkit sees it: the 18 x 12 cell codes of a level file, without the bytes
// around them that the game never reads.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/cells.h"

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

// Cell index of the (last) player cell, or -1.
int PlayerCell(const Grid& grid);

// Cells the player can walk to from the start, gems counted as passable.
std::array<bool, kCells> RoomOf(const Grid& grid);

// Plays one move of a solution, a walk (udlr) or a push (UDLR), on the grid; false, and the
// grid unchanged, when the rules do not allow it.
bool PlayMove(Grid& grid, char letter);

// Every push the figure can make after walking from where she stands, each as the position it
// leaves.
std::vector<Grid> PushesFrom(const Grid& grid);

// The four neighbours of a cell in the order up, down, left, right; -1 off the grid.
int Neighbour(int cell, int direction);

// Letters of the four directions in the order of Neighbour: up, down, left, right.
inline constexpr char kWalkLetters[] = "udlr";
inline constexpr char kPushLetters[] = "UDLR";
