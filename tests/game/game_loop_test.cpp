// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/playfield.h"
#include "tests/support/game_fixture.h"

namespace {

// Two small levels: the first solved by one push to the right, the second with room to walk.
Harness::Setup TwoLevels() {
  return [](const TempDir& d) {
    d.Write("levels/level1", LevelFromRows({"#####", "#@$.#", "#####"}));
    d.Write("levels/level2", LevelFromRows({"######", "#@ $.#", "#    #", "######"}));
  };
}

void SolveLevel1(Harness& h) {
  h.KeyDown(Key::Right);
  h.KeyUp(Key::Right, 20);
  h.RunUntil([&] { return h.lv().MoveCount == 1; });
}

// Presses Return each time a message screen waits for it, until the next level is in play.
void ContinueToLevel(Harness& h, int level) {
  for (int i = 0; i < 10 && !(h.s().Level == level && h.w().screen().movesanzeige.visible()); ++i) {
    h.RunFor(400);
    h.Press(Key::Return);
    h.RunUntil([&] { return h.s().Level == level && h.w().screen().movesanzeige.visible(); }, 400);
  }
}

TEST(GameLoopTest, EscapeRestartsTheLevelWithItsOwnFloorTile) {
  Harness h(TwoLevels());
  StartOn(h);
  SolveLevel1(h);
  ContinueToLevel(h, 2);
  ASSERT_EQ(h.s().Level, 2);
  EXPECT_EQ(h.s().FloorTile, 4);
  Move(h, Key::Down);
  ASSERT_EQ(h.lv().MoveCount, 1);
  h.Press(Key::Escape);
  h.RunUntil([&] { return h.lv().MoveCount == 0 && h.w().screen().movesanzeige.visible(); });
  h.RunFor(200);
  EXPECT_EQ(h.s().Level, 2);
  EXPECT_EQ(h.s().FloorTile, 4);
  EXPECT_EQ(h.lv().PlayerX, 64);
  EXPECT_EQ(h.lv().PlayerY, 64);
  EXPECT_EQ(h.w().screen().levelanzeige.caption(), " 2");
}

TEST(GameLoopTest, ANewRecordIsShownAndSavedAnEqualCountIsNot) {
  Harness h(TwoLevels());
  StartOn(h);
  SolveLevel1(h);
  h.RunFor(400);
  EXPECT_FALSE(h.w().screen().movesanzeige.visible()) << "the record screen is up";
  h.SaveShot("record-screen");
  EXPECT_EQ(h.s().BestMoves[1], "1");
  EXPECT_EQ(h.dir().Read("bestmoves").substr(0, 9), "1\r\n999999")
      << "on disk while the record screen shows: a game ended there keeps it";
  EXPECT_EQ(h.dir().Read("solutions").substr(0, 3), "R\r\n");
  ContinueToLevel(h, 2);
  EXPECT_EQ(h.dir().Read("bestmoves").substr(0, 9), "1\r\n999999");

  // Back to the title and the same level again in as many moves: no record screen.
  h.Press(Key::F12);
  h.RunUntil([&] { return h.s().MenuChoice == MenuCode::BackFromGame; });
  StartOn(h);
  ASSERT_EQ(h.s().Level, 1);
  const std::string file = h.dir().Read("bestmoves");
  SolveLevel1(h);
  h.RunFor(400);
  h.SaveShot("level-done-screen");
  // The level screen (not the record screen) is up: its password line names level 2.
  h.Press(Key::Return);
  h.RunUntil([&] { return h.s().Level == 2 && h.w().screen().movesanzeige.visible(); }, 3000);
  EXPECT_EQ(h.s().Level, 2) << "one Return was enough: there was no record screen";
  EXPECT_EQ(h.dir().Read("bestmoves"), file);
}

// A nested return would move the game's context or deepen the stack in the round it happens, so
// the sanitizer build, some thirty times slower, checks its memory over fewer rounds.
#ifdef __SANITIZE_ADDRESS__
constexpr int kReturns = 100;
#else
constexpr int kReturns = 1000;
#endif

TEST(GameLoopTest, F12ReturnsToTheStartAThousandTimesWithoutNesting) {
  Harness h(TwoLevels());
  StartOn(h);
  // Each return runs the game afresh from the same frame of the activation loop: the game's
  // context lives at the same address every time, and the game pauses at the same depth.
  const LevelState* first = &h.lv();
  const uintptr_t stack = h.pause_stack();
  for (int i = 0; i < kReturns; ++i) {
    h.Press(Key::F12);
    ASSERT_TRUE(h.RunUntil(
        [&] {
          return h.s().MenuChoice == MenuCode::BackFromGame &&
                 h.w().screen().movesanzeige.visible();
        },
        5000))
        << "round " << i;
    ASSERT_EQ(&h.lv(), first) << "round " << i;
    h.s().MenuChoice = MenuCode::StartGame;
    StartOn(h);
    ASSERT_EQ(static_cast<long>(stack) - static_cast<long>(h.pause_stack()), 0) << "round " << i;
  }
  EXPECT_EQ(h.s().Level, 1) << "the game starts again at the first level";
}

}  // namespace
