// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "startup/data_files.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// Walk, push, push: three moves onto the target.
const std::initializer_list<std::string> kBoard = {"#######", "#@ $ .#", "#######"};

std::string LineOf(const std::string& text, int number) {
  size_t start = 0;
  for (int k = 1; k < number; ++k) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

TEST(SolutionsTest, ARecordKeepsItsMovesAndTheyPlayAgainAfterARestart) {
  std::string records, solutions;
  {
    Harness h(BoardAsLevel1(kBoard));
    StartOn(h);
    for (int key : {Key::Right, Key::Right, Key::Right}) Move(h, key);
    h.RunFor(3'000);
    h.Press(Key::Return);  // past the record screen
    ASSERT_TRUE(h.RunUntil([&] { return h.dir().Read("bestmoves").substr(0, 1) == "3"; }, 20'000))
        << h.error();
    solutions = h.dir().Read(kSolutionsFileName);
    records = h.dir().Read("bestmoves");
  }
  EXPECT_EQ(LineOf(solutions, 1), "rRR");
  EXPECT_EQ(LineOf(solutions, 2), "") << "levels not solved keep an empty line";
  EXPECT_EQ(solutions.size(), std::string("rRR\r\n").size() + 39 * 2) << "one line per level";

  // A new game in the same files: F5 plays the kept moves from the level's start. Watching is
  // not solving: at its end the level starts again, and no screen or record follows.
  Harness h([&](const TempDir& d) {
    BoardAsLevel1(kBoard)(d);
    d.Write("bestmoves", records);
    d.Write(kSolutionsFileName, solutions);
  });
  StartOn(h);
  Move(h, Key::Right);  // a move of the player's own, dropped by the replay's restart
  h.KeyDown(Key::F5);
  h.KeyUp(Key::F5);
  ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == 3; }, 20'000)) << h.error();
  ASSERT_TRUE(h.RunUntil([&] { return !h.lv().WatchingReplay; }, 5'000));
  h.RunFor(2'000);
  EXPECT_EQ(h.s().Level, 1);
  EXPECT_EQ(h.lv().MoveCount, 0);
  EXPECT_EQ(h.lv().GemsPlaced, 0) << "the level at its start";
  EXPECT_TRUE(h.w().screen().movesanzeige.visible()) << "no message screen";
  EXPECT_EQ(h.dir().Read("bestmoves"), records);
  EXPECT_EQ(h.dir().Read(kSolutionsFileName), solutions);
}

TEST(SolutionsTest, OnlyTheSavedRecordKeepsItsMoves) {
  const TempDir dir;
  std::string records = " 5 \r\n";
  for (int k = 2; k <= kRecordLines; ++k) records += std::string(kNoRecord) + "\r\n";
  dir.Write("bestmoves", records);
  Start s;
  s.DataDir = dir.path();
  LoadBestMoves(s);

  EXPECT_FALSE(SaveRecord(s, 1, 8, "rrrRRRRR"));  // another game's 5 stands
  EXPECT_TRUE(ReadSolutions(s)[1].empty());
  EXPECT_FALSE(SaveRecord(s, 1, 5, "rRRRR")) << "as many moves are no record";
  EXPECT_TRUE(ReadSolutions(s)[1].empty());
  EXPECT_TRUE(SaveRecord(s, 1, 4, "rRRR"));
  EXPECT_EQ(ReadSolutions(s)[1], "rRRR");
  EXPECT_EQ(s.BestMoves[1], "4");

  dir.Write(kSolutionsFileName, "rR\r\nnot moves\r\n");  // edited by hand
  EXPECT_EQ(ReadSolutions(s)[1], "rR");
  EXPECT_TRUE(ReadSolutions(s)[2].empty()) << "a line that is not moves is not played";
}

}  // namespace
