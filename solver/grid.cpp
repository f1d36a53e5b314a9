// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/grid.h"

#include <vector>

#include "solver/flood.h"

namespace {
// Bytes 1 to 15 and 232 to 235 of a file carry nothing for the game; we fill them with a
// readable label so that a level file is recognisable in a hex dump.
constexpr char kHeader[] = "Korvalith level";

// The cells the player can walk to from where she stands; gems stop her when `gems_block`.
std::vector<bool> Reachable(const Grid& grid, bool gems_block) {
  std::vector<bool> reach(static_cast<size_t>(grid.cells()));
  const int start = PlayerCell(grid);
  // With no player every cell stays unreached.
  if (start < 0) return reach;
  // StepsFrom leaves kUnreached only on cells it never reached, so any other value means reached.
  const std::vector<int> steps = StepsFrom(grid, start, gems_block);
  for (int cell = 0; cell < grid.cells(); ++cell)
    reach[static_cast<size_t>(cell)] = steps[static_cast<size_t>(cell)] != kUnreached;
  return reach;
}

}  // namespace

int LevelBytes(int columns, int rows) { return kLevelBytes - kCells + columns * rows; }

// Input that is too short gives nothing, and extra bytes are ignored. Cell i is read from index
// kFirstCell - 1 + i, so kFirstCell counts bytes from one.
std::optional<Grid> GridFromFile(const std::string& bytes, int columns, int rows) {
  if (bytes.size() < static_cast<size_t>(LevelBytes(columns, rows))) return std::nullopt;
  Grid grid(columns, rows);
  for (int i = 0; i < grid.cells(); ++i)
    grid.codes[static_cast<size_t>(i)] =
        static_cast<uint8_t>(bytes[static_cast<size_t>(kFirstCell - 1 + i)]);
  return grid;
}

std::string FileFromGrid(const Grid& grid) {
  // The label's 15 characters come first, without their terminator, then the cells row by row,
  // then '\n' up to the file's length.
  std::string bytes(kHeader);
  for (uint8_t code : grid.codes) bytes.push_back(static_cast<char>(code));
  bytes.append(static_cast<size_t>(LevelBytes(grid.columns, grid.rows)) - bytes.size(), '\n');
  return bytes;
}

bool IsWall(uint8_t code) { return code == Cell::Wall; }
bool IsTarget(uint8_t code) {
  return code == Cell::Target || code == Cell::GemOnTarget || code == Cell::PlayerOnTarget;
}
bool HasGem(uint8_t code) { return HoldsGem(code); }
bool HasPlayer(uint8_t code) { return HoldsPlayer(code); }
// Packs the four properties into bits: wall 1, target 2, gem 4, player 8. A gem on a target gives
// 2 | 4 = 6.
uint8_t CellMeaning(uint8_t code) {
  return static_cast<uint8_t>(IsWall(code) | IsTarget(code) << 1 | HasGem(code) << 2 |
                              HasPlayer(code) << 3);
}

// Keeps the last cell that holds the player, or -1 when there is none.
int PlayerCell(const Grid& grid) {
  int player = -1;
  for (int i = 0; i < grid.cells(); ++i) {
    if (HasPlayer(grid.codes[static_cast<size_t>(i)])) player = i;
  }
  return player;
}

int Neighbour(const Grid& grid, int cell, Direction d) {
  // Going by column and row keeps a step from wrapping: Left from column 0 gives c = -1 and so -1,
  // not the last cell of the row above.
  const int c = cell % grid.columns + StepOf(d).columns, r = cell / grid.columns + StepOf(d).rows;
  return c >= 0 && c < grid.columns && r >= 0 && r < grid.rows ? r * grid.columns + c : -1;
}

int Neighbour(const Grid& grid, int cell, int direction) {
  return Neighbour(grid, cell, kDirections[static_cast<size_t>(direction)]);
}

MoveKind MoveFrom(const Grid& grid, int cell, Direction d) {
  const auto free = [&](int at) {
    return at >= 0 && !IsWall(grid.codes[static_cast<size_t>(at)]) &&
           !HasGem(grid.codes[static_cast<size_t>(at)]);
  };
  const int to = Neighbour(grid, cell, d);
  if (to < 0 || IsWall(grid.codes[static_cast<size_t>(to)])) return MoveKind::None;
  if (free(to)) return MoveKind::Walk;
  // A gem ahead is pushable only when the cell past it is inside the grid, not a wall and holds no
  // gem.
  return free(Neighbour(grid, to, d)) ? MoveKind::Push : MoveKind::None;
}

// Each reached cell gets the index, in kDirections order, of the direction that first entered it,
// and the start gets kStartCell. Neighbours are offered in kTryOrder, so of two equally short ways
// the one tried first wins.
std::vector<int> StepsFrom(const Grid& grid, int start, bool gems_block) {
  std::vector<int> steps(static_cast<size_t>(grid.cells()), kUnreached);
  steps[static_cast<size_t>(start)] = kStartCell;
  // One place more than the cells, because Flood writes each neighbour before join answers.
  std::vector<int> queue(static_cast<size_t>(grid.cells()) + 1);
  queue[0] = start;
  const auto neighbours = [&](int cell) {
    std::array<int, 4> next;
    for (size_t i = 0; i < next.size(); ++i) next[i] = Neighbour(grid, cell, kTryOrder[i]);
    return next;
  };
  const auto join = [&](int next, int, int i) {
    if (next < 0 || steps[static_cast<size_t>(next)] != kUnreached) return 0;
    const uint8_t code = grid.codes[static_cast<size_t>(next)];
    if (IsWall(code) || (gems_block && HasGem(code))) return 0;
    // i counts in kTryOrder, so it is turned into a kDirections index.
    steps[static_cast<size_t>(next)] = DirectionIndex(kTryOrder[static_cast<size_t>(i)]);
    return 1;
  };
  Flood(queue.data(), 1, neighbours, join);
  return steps;
}

bool PlayMove(Grid& grid, char letter) {
  const std::optional<Direction> d = DirectionOfLetter(letter);
  const int from = PlayerCell(grid);
  if (!d || from < 0) return false;
  const MoveKind kind = MoveFrom(grid, from, *d);
  // The letter's case must fit the move: a walk letter cannot push and a push letter cannot walk.
  // On failure the grid is unchanged.
  if (kind != (IsPushLetter(letter) ? MoveKind::Push : MoveKind::Walk)) return false;
  const int to = Neighbour(grid, from, *d);
  const auto code = [&](int cell) -> uint8_t& { return grid.codes[static_cast<size_t>(cell)]; };
  const auto set = [&](int cell, int on_floor, int on_target) {
    code(cell) = static_cast<uint8_t>(IsTarget(code(cell)) ? on_target : on_floor);
  };
  // set keeps each cell's target. The gem lands first, then the figure overwrites the gem's old
  // cell, then her old cell is cleared.
  if (kind == MoveKind::Push) set(Neighbour(grid, to, *d), Cell::Gem, Cell::GemOnTarget);
  set(to, Cell::Player, Cell::PlayerOnTarget);
  set(from, Cell::Floor, Cell::Target);
  return true;
}

std::vector<Grid> PushesFrom(const Grid& grid) {
  const int player = PlayerCell(grid);
  if (player < 0) return {};
  const std::vector<bool> reach = Reachable(grid, true);
  // With the figure taken off, PlayMove's PlayerCell finds only the one placed at `stand`.
  Grid away = grid;  // the figure taken off the grid, to be put where she pushes from
  uint8_t& start = away.codes[static_cast<size_t>(player)];
  start = static_cast<uint8_t>(IsTarget(start) ? Cell::Target : Cell::Floor);
  std::vector<Grid> after;
  for (int stand = 0; stand < grid.cells(); ++stand) {
    if (!reach[static_cast<size_t>(stand)]) continue;
    for (int d = 0; d < 4; ++d) {
      Grid moved = away;
      uint8_t& code = moved.codes[static_cast<size_t>(stand)];
      code = static_cast<uint8_t>(IsTarget(code) ? Cell::PlayerOnTarget : Cell::Player);
      if (PlayMove(moved, kPushLetters[d])) after.push_back(moved);
    }
  }
  return after;
}

// Gems do not block here, so the room is every open cell joined to the figure.
std::vector<bool> RoomOf(const Grid& grid) { return Reachable(grid, false); }
