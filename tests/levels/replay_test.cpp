// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/replay.h"

#include <gtest/gtest.h>

#include "tests/levels/board_helpers.h"
#include "tests/support/temp_dir.h"

namespace {

// One replay case: the letters to play, whether the level should end solved and, where an error is
// expected, the moves made before it and a piece of its message.
struct ReplayCase {
  std::string name;
  std::string solution;
  bool solved;
  int moves;
  std::string error_part;
};

// Lets gtest name a failing case by its name instead of its bytes.
void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

// Player, then gem, then target; the gem must go right twice.
const std::vector<std::string> kBoard = {"#######", "#     #", "#@$ . #", "#     #", "#######"};

// On kBoard the gem starts two cells left of its target, so "RR" solves it in 2 moves, and each
// other case breaks one rule at a known move.
const ReplayCase kCases[] = {
    {"Solves", "RR", true, 2, ""},
    {"WalkLetterForAPush", "rR", false, 0, "not possible as a walk"},
    {"PushLetterForAWalk", "URR", false, 0, "not possible as a push"},
    {"IntoTheWall", "lRR", false, 0, "not possible"},
    {"StopsShort", "R", false, 1, "not every gem"},
    {"GoesOnAfterTheEnd", "RRl", false, 2, "placed after 2 moves"},
    {"NotALetter", "RxR", false, 1, "no move"},
};

class ReplayTable : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayTable, FollowsTheGameRules) {
  const ReplayCase& c = GetParam();
  TempDir dir;
  // The level file sits at the folder root as level3, matching level number 3 below.
  dir.Write("level3", FileFromGrid(BoardFromRows(kBoard)));
  const ReplayResult result = ReplayLevel(dir.path(), 3, c.solution);
  EXPECT_EQ(result.solved, c.solved) << result.error;
  // Moves and error text are checked only when an error is expected, so "Solves" compares only
  // solved.
  if (!c.error_part.empty()) {
    EXPECT_EQ(result.moves, c.moves);
    EXPECT_NE(result.error.find(c.error_part), std::string::npos) << result.error;
  }
}

INSTANTIATE_TEST_SUITE_P(Solutions, ReplayTable, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

TEST(ReplayLevel, ReadsFromTheLevelsFolderLikeTheGame) {
  TempDir dir;
  // Here the file lies under a levels subfolder instead of the root.
  dir.Write("levels/level2", FileFromGrid(BoardFromRows(kBoard)));
  EXPECT_TRUE(ReplayLevel(dir.path(), 2, "RR").solved);
}

TEST(ReplayLevel, ReadsLevelsPastTheGamesHundred) {
  TempDir dir;
  // A three-digit number must be found by the same level<number> file name.
  dir.Write("level256", FileFromGrid(BoardFromRows(kBoard)));
  EXPECT_TRUE(ReplayLevel(dir.path(), 256, "RR").solved);
}

}  // namespace
