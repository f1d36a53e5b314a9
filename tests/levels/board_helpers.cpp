#include "tests/levels/board_helpers.h"

#include <gtest/gtest.h>

#include "tools/levels/plain_text.h"

Grid BoardFromRows(const std::vector<std::string>& rows) {
  const Placement placed = PlaceInGrid(rows);
  EXPECT_EQ(placed.error, "");
  return placed.grid;
}

void PlayMove(Grid& grid, char move) {
  const std::string letters = "udlrUDLR";
  const int direction = static_cast<int>(letters.find(move)) % 4;
  const int player = PlayerCell(grid);
  const int next = Neighbour(player, direction);
  auto& codes = grid.codes;
  const auto at = [&](int cell) -> uint8_t& { return codes[static_cast<size_t>(cell)]; };
  if (HasGem(at(next))) {
    const int to = Neighbour(next, direction);
    at(to) = IsTarget(at(to)) ? Cell::GemOnTarget : Cell::Gem;
  }
  at(next) = IsTarget(at(next)) ? Cell::PlayerOnTarget : Cell::Player;
  at(player) = IsTarget(at(player)) ? Cell::Target : Cell::Floor;
}
