// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/level_verdict.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

// What the editor's status line says of a board: its obstacle, or the solver's verdict.
std::string Said(const std::vector<std::string>& rows) {
  Grid grid;
  // Obstacle fills grid from the rows and returns empty text when the board can go to the solver;
  // any other text is itself what the status line shows, and the solver is not run for it.
  const std::string obstacle = Obstacle(rows, grid);
  if (!obstacle.empty()) return obstacle;
  // A flag nothing sets, so JudgeLevel is never told to stop early here.
  const std::atomic<bool> cancel{false};
  // JudgeLevel answers in text that ParseVerdict reads back; if the answer cannot be read, the
  // helper returns a phrase no case expects, so the failure shows in the comparison.
  const std::optional<LevelVerdict> verdict = ParseVerdict(JudgeLevel(grid, cancel));
  return verdict ? VerdictText(*verdict) : "unreadable answer";
}

struct VerdictCase {
  const char* name;
  std::vector<std::string> rows;
  const char* said;
};

// Worked example: in "#@$.#" one step right pushes the gem onto the target, giving 1 move and 1
// push; in "#@ $.#" a walk comes first, giving 2 moves with the same single push.
const VerdictCase kVerdictCases[] = {
    {"nothing drawn", {}, "no figure"},
    {"walls only", {"#####", "#   #", "#####"}, "no figure"},
    {"two figures", {"######", "#@$.@#", "######"}, "2 figures"},
    {"no gems", {"####", "#@.#", "####"}, "no gems"},
    {"more gems than targets", {"#######", "#@$$$.#", "#  .  #", "#######"}, "3 gems, 2 targets"},
    {"one gem, no target", {"#####", "#@$ #", "#####"}, "1 gem, 0 targets"},
    {"a gem in a corner", {"#####", "#$ .#", "#@  #", "#####"}, "a gem no push can move"},
    {"a room open to the edge", {"@$."},
     "the room is not closed by walls: the player reaches the edge of the field"},
    {"one push", {"#####", "#@$.#", "#####"}, "solvable: 1 move, 1 push (proven best)"},
    {"a walk before the push", {"######", "#@ $.#", "######"},
     "solvable: 2 moves, 1 push (proven best)"},
    {"two pushes", {"######", "#@$ .#", "######"}, "solvable: 2 moves, 2 pushes (proven best)"},
    {"a gem home already and one to push", {"######", "#@$.*#", "######"},
     "solvable: 1 move, 1 push (proven best)"},
    {"two gems side by side in a corridor", {"########", "#@$$ ..#", "########"},
     "a gem no push can move"},
    {"a gem that blocks the way to the other",
     {"######", "#  .@#", "##$# #", "# $. #", "######"}, "no solution (proven)"},
};

TEST(LevelVerdictTest, SmallBoardsGetTheirVerdicts) {
  for (const VerdictCase& c : kVerdictCases) EXPECT_EQ(Said(c.rows), c.said) << c.name;
}

TEST(LevelVerdictTest, AProvenVerdictCarriesTheDifficulty) {
  Grid grid;
  ASSERT_EQ(Obstacle({"######", "#@ $.#", "######"}, grid), "");
  const std::atomic<bool> cancel{false};
  const std::optional<LevelVerdict> verdict = ParseVerdict(JudgeLevel(grid, cancel));
  ASSERT_TRUE(verdict);
  EXPECT_TRUE(verdict->difficulty);
  // rfind from position 0 can only match at the start, so a result of 0 means the text begins with
  // "difficulty ".
  EXPECT_EQ(DifficultyText(*verdict).rfind("difficulty ", 0), 0u) << DifficultyText(*verdict);
}

// An answer is a word followed by moves, pushes and a difficulty, with "-" for none: "proven 34 9
// 5.25" reads as 34 moves, 9 pushes, difficulty 5.25, and a count of 1 is written "move".
TEST(LevelVerdictTest, AnswersReadBackAsTheirTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"proven 34 9 5.25", "solvable: 34 moves, 9 pushes (proven best)"},
      {"unproven 51 12 -", "a way through in 51 moves, not proven the best"},
      {"unproven 1 1 2.00", "a way through in 1 move, not proven the best"},
      {"unsolvable", "no solution (proven)"},
      {"not-found", "no solution found in time"},
  };
  for (const auto& [answer, text] : cases) {
    const std::optional<LevelVerdict> verdict = ParseVerdict(answer);
    ASSERT_TRUE(verdict) << answer;
    EXPECT_EQ(VerdictText(*verdict), text) << answer;
  }
  EXPECT_EQ(DifficultyText(*ParseVerdict("proven 34 9 5.25")), "difficulty 5.25");
  EXPECT_EQ(DifficultyText(*ParseVerdict("unproven 51 12 -")), "");
  // Empty text, an unknown word, missing fields and a non-number in the moves or difficulty place
  // all fail to parse.
  for (const char* broken : {"", "maybe", "proven 3", "proven x 1 2.0", "proven 3 1 hard"})
    EXPECT_FALSE(ParseVerdict(broken)) << broken;
}

}  // namespace
