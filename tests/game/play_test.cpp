// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/playfield.h"
#include "tests/support/game_fixture.h"

namespace {

// The figure walks one cell, then pushes the gem two cells onto the target in the fifth column;
// holding Right plays all three moves.
TEST(PlayTest, WalksAndPushesAGemOntoItsTarget) {
  Harness h([](const TempDir& d) {
    d.Write("levels/level1", LevelFromRows({"#######", "#@ $ .#", "#######"}));
  });
  StartOn(h);
  ASSERT_EQ(h.s().Level, 1);
  EXPECT_EQ(h.s().Terrain[CellIndex(h.s(), 192, 64) - 1], Cell::Target);
  h.KeyDown(Key::Right);
  // One walk takes her from 64 to 96, so 112 is halfway through the first push.
  ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == 1 && h.lv().PlayerX == 112; }, 20'000));
  h.SaveShot("walking");
  ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == 3; }, 20'000)) << h.error();
  h.RunFor(500);  // the gems break up, then the record screen waits for Return
  h.Press(Key::Return);
  // The level's record stays "999999" until the solve is saved.
  ASSERT_TRUE(h.RunUntil([&] { return h.s().BestMoves[1] != "999999"; }, 20'000)) << h.error();
  EXPECT_EQ(h.s().BestMoves[1], "3");
  EXPECT_EQ(h.dir().Read("bestmoves").substr(0, 3), "3\r\n");
}

}  // namespace
