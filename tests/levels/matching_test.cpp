// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

using Table = std::vector<std::vector<int>>;  // [gem][target]

// The cheapest assignment by trying every order of the targets.
int BruteForce(const Table& costs, int targets) {
  // iota starts the targets in sorted order, so next_permutation runs through all targets! orders,
  // at most 720 for six targets. Gem i takes order[i]; when there are fewer gems than targets the
  // trailing entries go unused, and orders that differ only there repeat a total, which is
  // harmless.
  std::vector<int> order(static_cast<size_t>(targets));
  std::iota(order.begin(), order.end(), 0);
  int best = kFar;
  do {
    int total = 0;
    for (size_t gem = 0; gem < costs.size(); ++gem)
      total += costs[gem][static_cast<size_t>(order[gem])];
    best = std::min(best, total);
  } while (std::next_permutation(order.begin(), order.end()));
  // Any total that uses a kFar cell is at least kFar, so clamping makes every impossible
  // assignment read as exactly kFar. The tests clamp the matching's cost the same way before
  // comparing.
  return std::min(best, kFar);
}

// About one cell in seven becomes kFar and the rest take 0 to 19. A cell draws once or twice, so a
// fixed seed gives the same tables on every run.
Table RandomTable(std::mt19937& dice, int gems, int targets) {
  Table costs(static_cast<size_t>(gems), std::vector<int>(static_cast<size_t>(targets)));
  for (auto& row : costs)
    for (int& cost : row) cost = dice() % 7 == 0 ? kFar : static_cast<int>(dice() % 20);
  return costs;
}

// At returns a reference into the matching's table, and each cost is written through it.
void Fill(Matching& matching, const Table& costs) {
  for (size_t gem = 0; gem < costs.size(); ++gem)
    for (size_t t = 0; t < costs[gem].size(); ++t)
      matching.At(static_cast<int>(gem), static_cast<int>(t)) = costs[gem][t];
}

// Seed 7, 200 rounds: targets 1 to 6 and gems 1 to targets, so there are never more gems than
// targets and BruteForce always has a target for each gem.
TEST(Matching, FindsTheCheapestAssignment) {
  std::mt19937 dice(7);
  for (int round = 0; round < 200; ++round) {
    const int targets = 1 + static_cast<int>(dice() % 6);
    const int gems = 1 + static_cast<int>(dice() % static_cast<unsigned>(targets));
    const Table costs = RandomTable(dice, gems, targets);
    Matching matching(targets);
    Fill(matching, costs);
    EXPECT_EQ(std::min(matching.Cost(gems, targets), kFar), BruteForce(costs, targets))
        << "round " << round;
  }
}

// MatchBase runs once on the original table and is never redone. Each moved row is written through
// MovedAt, and CostWithMoved must then equal a brute force over a copy of the original table with
// only that gem's row replaced. New rows draw no kFar cells.
TEST(Matching, AMovedGemsRowFitsTheBaseAsAFreshMatchingWould) {
  std::mt19937 dice(11);
  for (int round = 0; round < 200; ++round) {
    const int targets = 1 + static_cast<int>(dice() % 6);
    const int gems = 1 + static_cast<int>(dice() % static_cast<unsigned>(targets));
    Table costs = RandomTable(dice, gems, targets);
    Matching matching(targets);
    Fill(matching, costs);
    matching.MatchBase(gems, targets);
    // Each gem in turn moves: its new row replaces the old one, the others stay.
    for (int moved = 0; moved < gems; ++moved) {
      Table after = costs;
      for (int t = 0; t < targets; ++t) {
        const int cost = static_cast<int>(dice() % 20);
        after[static_cast<size_t>(moved)][static_cast<size_t>(t)] = cost;
        matching.MovedAt(t) = cost;
      }
      EXPECT_EQ(std::min(matching.CostWithMoved(moved, targets), kFar), BruteForce(after, targets))
          << "round " << round << ", gem " << moved;
    }
  }
}

}  // namespace
