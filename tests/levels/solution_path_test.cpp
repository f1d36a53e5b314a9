// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solution_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/levels/board_helpers.h"

namespace {

TEST(SolutionPath, WalksToEachPushByAShortestWayRoundTheGems) {
  const Grid grid = BoardFromRows({
      "######",
      "#   $#",
      "# $@ #",
      "#    #",
      "#.  .#",
      "######",
  });
  const Room room(grid, RoomOf(grid));
  const auto at = [&](int cell) {
    return static_cast<uint8_t>(room.room_cell[static_cast<size_t>(cell)]);
  };
  const int figure = PlayerCell(grid);
  const auto next = [&](int cell, Direction d) { return Neighbour(grid, cell, d); };
  const int still = next(next(figure, Direction::Up), Direction::Right);  // never moves
  const int gem = next(figure, Direction::Left);
  const int left = next(gem, Direction::Left);
  const int down = next(left, Direction::Down);
  const int placed = next(down, Direction::Down);
  // Each state's gems, sorted, then the figure, after the pushes left, down and down.
  const auto key = [&](int moving, int standing) {
    std::vector<uint8_t> k = {at(moving), at(still)};
    std::sort(k.begin(), k.end());
    k.push_back(at(standing));
    return k;
  };
  StateTable states(3, 4);
  states.Insert(key(gem, figure).data(), Node{0, 0});
  states.Insert(key(left, gem).data(), Node{0, 0});
  states.Insert(key(down, left).data(), Node{1, 0});
  states.Insert(key(placed, down).data(), Node{2, 0});

  const std::string solution = SolutionTo(states, room, 2, at(figure), 3);
  // Pushed left from where she stands, then round the gem (up and left) to push it down twice.
  EXPECT_EQ(solution, "LulDD");
  Grid played = grid;
  for (char move : solution) ASSERT_TRUE(PlayMove(played, move)) << solution;
  EXPECT_TRUE(HasGem(played.codes[static_cast<size_t>(placed)]));
  EXPECT_TRUE(HasGem(played.codes[static_cast<size_t>(still)]));
}

TEST(SolutionPath, TheStartAloneIsTheEmptyLine) {
  const Grid grid = BoardFromRows({"#####", "#@$.#", "#####"});
  const Room room(grid, RoomOf(grid));
  StateTable states(2, 4);
  const uint8_t key[] = {1, 0};
  states.Insert(key, Node{0, 0});
  EXPECT_EQ(SolutionTo(states, room, 1, 0, 0), "");
}

}  // namespace
