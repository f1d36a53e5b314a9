#include "solver/grid.h"

#include <string_view>
#include <vector>

namespace {
// Bytes 1 to 15 and 232 to 235 of a file carry nothing for the game; we fill them with a
// readable label so that a level file is recognisable in a hex dump.
constexpr char kHeader[] = "Korvalith level";

// The cells the player can walk to from where she stands; gems stop her when `gems_block`.
std::array<bool, kCells> Reachable(const Grid& grid, bool gems_block) {
  std::array<bool, kCells> reach{};
  const int start = PlayerCell(grid);
  if (start < 0) return reach;
  std::vector<int> todo{start};
  reach[static_cast<size_t>(start)] = true;
  while (!todo.empty()) {
    const int cell = todo.back();
    todo.pop_back();
    for (int d = 0; d < 4; ++d) {
      const int next = Neighbour(cell, d);
      if (next < 0 || reach[static_cast<size_t>(next)]) continue;
      const uint8_t code = grid.codes[static_cast<size_t>(next)];
      if (IsWall(code) || (gems_block && HasGem(code))) continue;
      reach[static_cast<size_t>(next)] = true;
      todo.push_back(next);
    }
  }
  return reach;
}

}  // namespace

std::optional<Grid> GridFromFile(const std::string& bytes) {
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

int PlayerCell(const Grid& grid) {
  int player = -1;
  for (int i = 0; i < kCells; ++i) {
    if (HasPlayer(grid.codes[static_cast<size_t>(i)])) player = i;
  }
  return player;
}

int Neighbour(int cell, int direction) {
  const int c = cell % kColumns, r = cell / kColumns;
  switch (direction) {
    case 0: return r > 0 ? cell - kColumns : -1;
    case 1: return r < kRows - 1 ? cell + kColumns : -1;
    case 2: return c > 0 ? cell - 1 : -1;
    default: return c < kColumns - 1 ? cell + 1 : -1;
  }
}

bool PlayMove(Grid& grid, char letter) {
  const std::string_view walks(kWalkLetters), pushes(kPushLetters);
  const bool push = pushes.find(letter) != std::string_view::npos;
  const size_t direction = push ? pushes.find(letter) : walks.find(letter);
  const int from = PlayerCell(grid);
  if (direction == std::string_view::npos || from < 0) return false;
  const int d = static_cast<int>(direction);
  const int to = Neighbour(from, d);
  const int beyond = to < 0 ? -1 : Neighbour(to, d);
  const auto code = [&](int cell) -> uint8_t& { return grid.codes[static_cast<size_t>(cell)]; };
  const auto free = [&](int cell) {
    return cell >= 0 && !IsWall(code(cell)) && !HasGem(code(cell));
  };
  if (to < 0 || IsWall(code(to)) || HasGem(code(to)) != push || (push && !free(beyond)))
    return false;
  const auto set = [&](int cell, int on_floor, int on_target) {
    code(cell) = static_cast<uint8_t>(IsTarget(code(cell)) ? on_target : on_floor);
  };
  if (push) set(beyond, Cell::Gem, Cell::GemOnTarget);
  set(to, Cell::Player, Cell::PlayerOnTarget);
  set(from, Cell::Floor, Cell::Target);
  return true;
}

std::vector<Grid> PushesFrom(const Grid& grid) {
  const int player = PlayerCell(grid);
  if (player < 0) return {};
  const std::array<bool, kCells> reach = Reachable(grid, true);
  Grid away = grid;  // the figure taken off the grid, to be put where she pushes from
  uint8_t& start = away.codes[static_cast<size_t>(player)];
  start = static_cast<uint8_t>(IsTarget(start) ? Cell::Target : Cell::Floor);
  std::vector<Grid> after;
  for (int stand = 0; stand < kCells; ++stand) {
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

std::array<bool, kCells> RoomOf(const Grid& grid) { return Reachable(grid, false); }
