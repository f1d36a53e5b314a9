// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/flood.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// A ladder of two rows, cells 0-4 above 5-9, each joined to its neighbours left, right and
// across; -1 for no neighbour.
std::array<int, 4> Ladder(int cell) {
  const int column = cell % 5, across = cell < 5 ? cell + 5 : cell - 5;
  return {column > 0 ? cell - 1 : -1, column < 4 ? cell + 1 : -1, across, -1};
}

struct Fill {
  std::vector<int> steps = std::vector<int>(10, -1);  // as visit saw them
  std::vector<int> order;
  size_t joined = 0;
};

// From `starts`, with `walls` never joining, and `flow` deciding at each cell.
template <class Flow>
Fill FillLadder(const std::vector<int>& starts, const std::vector<int>& walls, const Flow& flow) {
  Fill fill;
  std::vector<bool> reached(10, false);
  for (int wall : walls) reached[static_cast<size_t>(wall)] = true;
  std::array<int, 11> queue{};
  for (size_t i = 0; i < starts.size(); ++i) {
    queue[i] = starts[i];
    reached[static_cast<size_t>(starts[i])] = true;
  }
  fill.joined = Flood(
      queue.data(), starts.size(), Ladder,
      [&](int next, int, int) {
        if (next < 0 || reached[static_cast<size_t>(next)]) return 0;
        reached[static_cast<size_t>(next)] = true;
        return 1;
      },
      [&](int cell, int steps) {
        fill.steps[static_cast<size_t>(cell)] = steps;
        fill.order.push_back(cell);
        return flow(cell, steps);
      });
  return fill;
}

TEST(Flood, CountsStepsFromTheNearestStartInTheOrderCellsJoin) {
  const Fill fill = FillLadder({0}, {6, 7}, [](int, int) { return Flow::Spread; });
  EXPECT_EQ(fill.steps, (std::vector<int>{0, 1, 2, 3, 4, 1, -1, -1, 4, 5}));
  EXPECT_EQ(fill.order, (std::vector<int>{0, 1, 5, 2, 3, 4, 8, 9}));
  EXPECT_EQ(fill.joined, 8u);
}

TEST(Flood, SeveralStartsSpreadTogether) {
  const Fill fill = FillLadder({0, 9}, {}, [](int, int) { return Flow::Spread; });
  EXPECT_EQ(fill.steps, (std::vector<int>{0, 1, 2, 2, 1, 1, 2, 2, 1, 0}));
}

TEST(Flood, HoldGoesNoFurtherThanTheCellAndStopEndsTheFill) {
  const Fill held =
      FillLadder({0}, {}, [](int, int steps) { return steps >= 2 ? Flow::Hold : Flow::Spread; });
  EXPECT_EQ(held.steps, (std::vector<int>{0, 1, 2, -1, -1, 1, 2, -1, -1, -1}));
  const Fill stopped =
      FillLadder({0}, {}, [](int cell, int) { return cell == 5 ? Flow::Stop : Flow::Spread; });
  EXPECT_EQ(stopped.order, (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(stopped.joined, 5u);  // cells 0, 1 and 5, and the 2 and 6 that 1 let in
}

}  // namespace
