// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/deadlock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "solver/solver.h"
#include "tests/levels/board_helpers.h"
#include "tools/levels/level_source.h"

namespace {

struct DeadlockCase {
  std::string name;
  std::vector<std::string> rows;
  size_t dead;  // gems marked
};

void PrintTo(const DeadlockCase& c, std::ostream* os) { *os << c.name; }

const DeadlockCase kCases[] = {
    {"GemInCorner", {"######", "#$   #", "#  @.#", "######"}, 1},
    {"GemAlongBareWall", {"#######", "#  $  #", "#     #", "# @ . #", "#######"}, 1},
    // The wall's row has a target: along it the gem still gets there.
    {"GemAlongWallWithTargetInItsRow", {"#######", "#  $ .#", "#     #", "# @   #", "#######"}, 0},
    {"TwoGemsFrozenTogether", {"########", "#.$$  .#", "#      #", "# @    #", "########"}, 2},
    // Off target, the gem beside one already placed is held by it; the placed one is fine.
    {"OneOfAFrozenPairOnTarget", {"########", "#  *$ .#", "#      #", "# @    #", "########"}, 1},
    {"FrozenSquare", {"########", "#      #", "# $$ . #", "# $$ ..#", "#@   . #", "########"}, 4},
    {"PairStillMovesAcross", {"#######", "#     #", "# $$  #", "#     #", "# .. @#", "#######"}, 0},
    {"BesideAFrozenGemOnTarget", {"######", "#*   #", "#  $ #", "#.  @#", "######"}, 0},
    {"SquareBuiltOnTargets", {"#######", "#**   #", "#**  @#", "#######"}, 0},
};

class DeadlockTable : public ::testing::TestWithParam<DeadlockCase> {};

TEST_P(DeadlockTable, MarksOnlyGemsOffTargetThatCanNeverBePlaced) {
  const Grid grid = BoardFromRows(GetParam().rows);
  const std::vector<int> dead = DeadGems(grid);
  EXPECT_EQ(dead.size(), GetParam().dead);
  for (int cell : dead) EXPECT_EQ(grid.codes[static_cast<size_t>(cell)], Cell::Gem) << cell;
  if (!dead.empty()) {
    EXPECT_EQ(Solve(grid).status, SolveStatus::Unsolvable);
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, DeadlockTable, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

// Every position a few pushes can reach on small boards: a mark is never given where the
// solver still finds a way.
TEST(Deadlock, NeverMarksAPositionTheSolverCanSolve) {
  const std::vector<std::vector<std::string>> boards = {
      {"########", "#      #", "# $ #$ #", "#  .. @#", "#      #", "########"},
      {"#######", "#.    #", "# $$ .#", "#  @  #", "#######"},
      {"########", "#  .   #", "# $$ $ #", "#. @  .#", "########"},
  };
  int marked = 0, checked = 0;
  for (const auto& rows : boards) {
    std::set<std::vector<uint8_t>> seen;
    std::vector<Grid> layer{BoardFromRows(rows)};
    for (int depth = 0; depth < 4; ++depth) {
      std::vector<Grid> next;
      for (const Grid& g : layer) {
        if (!seen.insert(g.codes).second) continue;
        ++checked;
        if (!DeadGems(g).empty()) {
          ++marked;
          EXPECT_NE(Solve(g).status, SolveStatus::Solved);
        }
        for (const Grid& after : PushesFrom(g)) next.push_back(after);
      }
      layer = std::move(next);
    }
  }
  EXPECT_GT(marked, 0) << "the boards must reach some marked positions to prove anything";
  EXPECT_GT(checked, marked);
}

// Along every shipped level's stored solution no position is lost, so none may be marked.
TEST(Deadlock, NoMarkAlongTheShippedSolutions) {
  std::ifstream in(std::string(KORVALITH_SOURCE_DIR) + "/levels/levels.txt");
  const SourceReading source =
      ReadLevelSource({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  ASSERT_EQ(source.levels.size(), 40u);
  for (const SourceLevel& level : source.levels) {
    Grid grid = level.grid;
    for (char letter : level.solution) {
      ASSERT_TRUE(PlayMove(grid, letter)) << level.title;
      EXPECT_TRUE(DeadGems(grid).empty()) << level.title;
    }
  }
}

}  // namespace
