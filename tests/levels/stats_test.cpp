// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/stats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/levels/board_helpers.h"

namespace {

// A gem above its target's column: pushed up it is placed, pushed down it sits in a corner for
// good. Three positions (start, placed, cornered), one of them dead; the one push of the
// solution has that one trap beside it; the solution enters 3 of the 6 cells.
const std::vector<std::string> kCorner = {
    "####",  //
    "#. #",  //
    "#$ #",  //
    "#@ #",  //
    "####",
};

// The placed gem stands where the figure must stand to push the other one down to the only free
// target, and it has no other target it could reach in one run: it has to leave, wait while the
// other gem moves, and come back.
const std::vector<std::string> kStepAside = {
    "######",  //
    "#    #",  //
    "# *  #",  //
    "# $#@#",  //
    "#  . #",  //
    "######",
};

TEST(LevelStats, MeasuresASmallBoardAsWorkedOutByHand) {
  const Measured m = MeasureLevel(BoardFromRows(kCorner), "U", 7, {});
  ASSERT_EQ(m.error, "");
  const LevelStats& s = m.stats;
  EXPECT_EQ(s.gems, 1);
  EXPECT_EQ(s.moves, 1);
  EXPECT_EQ(s.pushes, 1);
  EXPECT_EQ(s.effort, 7u);
  EXPECT_DOUBLE_EQ(s.unused_floor, 0.5);
  ASSERT_TRUE(s.dead_share);
  EXPECT_DOUBLE_EQ(*s.dead_share, 1.0 / 3);
  EXPECT_EQ(s.traps, 1);
  EXPECT_EQ(s.trapped_pushes, 1);
  EXPECT_EQ(s.one_at_a_time, true);
}

TEST(LevelStats, WalkingAroundCountsTheCellsItEnters) {
  // The figure steps right and back before pushing: one more cell of the six used.
  const Measured m = MeasureLevel(BoardFromRows(kCorner), "rlU", std::nullopt, {});
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(m.stats.moves, 3);
  EXPECT_DOUBLE_EQ(m.stats.unused_floor, 2.0 / 6);
}

TEST(LevelStats, ASolutionThatDoesNotSolveIsAnError) {
  const struct {
    const char* solution;
    const char* error;
  } cases[] = {
      {"", "the solution leaves a gem off its target"},
      {"D", "move 1 'D' cannot be made"},  // the gem is above, not below
      {"rd", "move 2 'd' cannot be made"},
      {"x", "move 1 'x' cannot be made"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MeasureLevel(BoardFromRows(kCorner), c.solution, 1, {}).error, c.error) << c.solution;
}

TEST(LevelStats, BeyondThePositionLimitTheSolverFindsTheTraps) {
  const Measured m = MeasureLevel(BoardFromRows(kCorner), "U", 1, {.max_positions = 2});
  EXPECT_FALSE(m.stats.dead_share);
  EXPECT_FALSE(m.stats.one_at_a_time);
  EXPECT_EQ(m.stats.traps, 1);
  EXPECT_EQ(m.stats.trapped_pushes, 1);
}

TEST(LevelStats, TheSolverFindsTheSameTrapsAsThePushGraph) {
  const Grid grid = BoardFromRows(kStepAside);
  const std::string solution = "ululldRDldRuuurrdL";
  const Measured whole = MeasureLevel(grid, solution, 1, {});
  const Measured beyond = MeasureLevel(grid, solution, 1, {.max_positions = 1});
  ASSERT_TRUE(whole.stats.dead_share);
  ASSERT_FALSE(beyond.stats.dead_share);
  ASSERT_TRUE(whole.stats.traps);
  EXPECT_GT(*whole.stats.traps, 0);
  EXPECT_EQ(beyond.stats.traps, whole.stats.traps);
  EXPECT_EQ(beyond.stats.trapped_pushes, whole.stats.trapped_pushes);
}

TEST(LevelStats, OneGemAtATime) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    bool expected;
  } cases[] = {
      {"one gem", kCorner, true},
      {"a gem each way", {"#######", "#.$@$.#", "#######"}, true},
      {"a placed gem steps aside and returns", kStepAside, false},
  };
  for (const auto& c : cases) {
    const PushRoom room(BoardFromRows(c.rows));
    EXPECT_EQ(SolvableOneAtATime(room, 100'000), c.expected) << c.name;
  }
}

TEST(LevelStats, IdleGems) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    int expected;
  } cases[] = {
      {"a placed gem the best line walks past",
       {"######", "#.  *#", "#$   #", "#@   #", "######"},
       1},
      {"a placed gem walled in", {"######", "#.##*#", "#$   #", "#@   #", "######"}, 1},
      {"a placed gem that must step aside", kStepAside, 0},
      {"no gem starts placed", kCorner, 0},
  };
  for (const auto& c : cases) {
    const Grid grid = BoardFromRows(c.rows);
    EXPECT_EQ(IdleGems(grid, Solve(grid), 60), c.expected) << c.name;
  }
  // Without a proven optimum nothing is claimed.
  const Grid grid = BoardFromRows(kStepAside);
  EXPECT_EQ(IdleGems(grid, Solve(grid, {.max_states = 1}), 60), std::nullopt);
}

TEST(LevelStats, RankCorrelation) {
  EXPECT_DOUBLE_EQ(RankCorrelation({1, 5, 9}, {1, 2, 3}), 1);
  EXPECT_DOUBLE_EQ(RankCorrelation({30, 20, 10}, {1, 2, 3}), -1);
  // Tied values share rank 1.5: (0.5 + 0 + 1) / sqrt(1.5 * 2).
  EXPECT_NEAR(RankCorrelation({4, 4, 7}, {1, 2, 3}), 1.5 / std::sqrt(3.0), 1e-12);
}

TEST(LevelStats, DifficultyGrowsWithEachMeasure) {
  LevelStats s;
  s.pushes = 10;
  s.effort = 100;
  s.dead_share = 0.5;
  s.traps = 4;
  s.trapped_pushes = 2;
  s.one_at_a_time = true;
  const double base = Difficulty(s);
  for (auto harder : std::vector<void (*)(LevelStats&)>{
           [](LevelStats& t) { t.effort = 10'000; },
           [](LevelStats& t) { t.dead_share = 0.9; },
           [](LevelStats& t) { t.trapped_pushes = 8; },
           [](LevelStats& t) { t.one_at_a_time = false; },
       }) {
    LevelStats t = s;
    harder(t);
    EXPECT_GT(Difficulty(t), base);
  }
}

TEST(LevelStats, TableHasARowPerLevelAndTheCorrelation) {
  LevelStats easy, hard;
  easy.difficulty = 1;
  hard.difficulty = 2;
  hard.effort = 12345;
  hard.idle_gems = 2;
  const std::vector<StatsRow> rows = {{1, "Easy", easy}, {2, "Hard, \"really\"", hard}};
  const std::string md = StatsTable(rows, false);
  EXPECT_NE(md.find("| 2 | Hard, \"really\" | 0 | 2 | 0 | 0 | 12,345 |"), std::string::npos) << md;
  EXPECT_NE(md.find("| 1 | Easy | 0 | - | 0 | 0 | - |"), std::string::npos) << md;
  EXPECT_NE(md.find("level number: 1.00"), std::string::npos) << md;
  const std::string csv = StatsTable(rows, true);
  EXPECT_NE(csv.find("\n2,\"Hard, \"\"really\"\"\",0,2,0,0,12345,"), std::string::npos) << csv;
}

}  // namespace
