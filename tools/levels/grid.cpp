/*
 * Turns level file bytes into a grid of cell codes and back, tells what a code holds, and finds
 * the player's cell and the floor it can walk to. RoomOf builds on PlayerCell and Neighbour, and
 * its cells are what the checks and the push graph treat as a level's room.
 */
#include "tools/levels/grid.h"

#include <vector>

#include "core/level.h"

namespace {
// Bytes 1 to 15 and 232 to 235 of a file carry nothing for the game; we fill them with a
// readable label so that a level file is recognisable in a hex dump.
constexpr char kHeader[] = "Korvalith level";
}  // namespace

std::optional<Grid> GridFromFile(const std::string& bytes) {
  // Longer input is accepted; only the kCells bytes from the 1-based position kFirstCell are read.
  if (bytes.size() < static_cast<size_t>(kLevelBytes)) return std::nullopt;
  Grid grid;
  for (int i = 0; i < kCells; ++i)
    grid.codes[static_cast<size_t>(i)] =
        static_cast<uint8_t>(bytes[static_cast<size_t>(kFirstCell - 1 + i)]);
  return grid;
}

std::string FileFromGrid(const Grid& grid) {
  std::string bytes(kHeader);
  for (uint8_t code : grid.codes) bytes.push_back(static_cast<char>(code));
  bytes.append(static_cast<size_t>(kLevelBytes) - bytes.size(), '\n');
  return bytes;
}

bool IsWall(uint8_t code) { return code == Cell::Wall; }
bool IsTarget(uint8_t code) {
  return code == Cell::Target || code == Cell::GemOnTarget || code == Cell::PlayerOnTarget;
}
bool HasGem(uint8_t code) { return HoldsGem(code); }
bool HasPlayer(uint8_t code) { return HoldsPlayer(code); }

// The last player cell in index order wins; -1 when there is none.
int PlayerCell(const Grid& grid) {
  int player = -1;
  for (int i = 0; i < kCells; ++i) {
    if (HasPlayer(grid.codes[static_cast<size_t>(i)])) player = i;
  }
  return player;
}

// Direction 0 is the previous row, 1 the next row, 2 the previous column and any other value the
// next column; -1 past the field's edge.
int Neighbour(int cell, int direction) {
  const int c = cell % kColumns, r = cell / kColumns;
  switch (direction) {
    case 0: return r > 0 ? cell - kColumns : -1;
    case 1: return r < kRows - 1 ? cell + kColumns : -1;
    case 2: return c > 0 ? cell - 1 : -1;
    default: return c < kColumns - 1 ? cell + 1 : -1;
  }
}

std::array<bool, kCells> RoomOf(const Grid& grid) {
  std::array<bool, kCells> room{};
  const int start = PlayerCell(grid);
  if (start < 0) return room;
  std::vector<int> todo{start};
  room[static_cast<size_t>(start)] = true;
  while (!todo.empty()) {
    const int cell = todo.back();
    todo.pop_back();
    for (int d = 0; d < 4; ++d) {
      const int next = Neighbour(cell, d);
      // Cells are marked when pushed, so each enters the stack at most once; gems and targets are
      // not walls, so the room runs through them.
      if (next < 0 || room[static_cast<size_t>(next)] ||
          IsWall(grid.codes[static_cast<size_t>(next)]))
        continue;
      room[static_cast<size_t>(next)] = true;
      todo.push_back(next);
    }
  }
  return room;
}
