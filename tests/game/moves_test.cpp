// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/moves.h"

#include <gtest/gtest.h>

#include "core/playfield.h"
#include "tests/support/game_fixture.h"
#include "tests/support/window_fixture.h"

namespace {

struct MoveCase {
  const char* name;
  std::initializer_list<std::string> rows;
  std::vector<int> keys;  // held together for one move
  int x, y;               // where the player stands afterwards
  int history;            // the first code recorded, 0 for no move
  int moves = -1;         // made in all, when more than that one
};

TEST(MovesTest, KeysWalkPushOrBlockInTheirOrder) {
  const MoveCase cases[] = {
      // A gem walled in keeps the walking levels from counting as solved at once.
      {"walk right", {"#####", "#@  #", "##$##"}, {Key::Right}, 96, 64, 1},
      {"walk left", {"#####", "#  @#", "##$##"}, {Key::Left}, 96, 64, 2},
      {"walk up", {"###", "# #", "#@#", "#$#"}, {Key::Up}, 64, 64, 3},
      {"walk down", {"###", "#@#", "# #", "#$#"}, {Key::Down}, 64, 96, 4},
      {"push right", {"######", "#@$ .#", "######"}, {Key::Right}, 96, 64, 5},
      {"push down", {"###", "#@#", "#$#", "# #", "#.#", "###"}, {Key::Down}, 64, 96, 8},
      {"gem before gem", {"######", "#@$$ #", "#.. ##", "######"}, {Key::Right}, 64, 64, 0},
      {"gem before wall", {"#####", "#@$##", "#  .#", "#####"}, {Key::Right}, 64, 64, 0},
      {"wall", {"####", "#@##", "#$.#", "####"}, {Key::Right}, 64, 64, 0},
      // Pressed together, they are played in the order typed: Right walks, then Down walks on
      // to the target; Down first would have pushed the gem instead.
      {"right, then down",
       {"####", "#@ #", "#$.#", "#  #", "####"},
       {Key::Right, Key::Down},
       96,
       96,
       1,
       2},
      {"right while down is blocked",
       {"####", "#@ #", "##$#", "##.#", "####"},
       {Key::Down, Key::Right},
       96,
       64,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardAsLevel1(c.rows));
    StartOn(h);
    for (int key : c.keys) h.KeyDown(key);
    for (int key : c.keys) h.KeyUp(key, 20);
    h.RunFor(600);
    EXPECT_EQ(h.lv().PlayerX, c.x);
    EXPECT_EQ(h.lv().PlayerY, c.y);
    EXPECT_EQ(h.lv().MoveCount, c.moves >= 0 ? c.moves : c.history ? 1 : 0);
    if (c.history) {
      EXPECT_EQ(h.s().History[1], c.history);
    }
  }
}

TEST(MovesTest, AGemAtTheGridEdgeCannotBePushedOff) {
  // A level with floor reaching the right edge of the grid.
  std::string wide = "#";
  for (int i = 0; i < 15; ++i) wide += ' ';
  wide += "@$";
  Harness h(
      BoardAsLevel1({"##################", wide, "#.################", "##################"}));
  StartOn(h);
  h.KeyDown(Key::Right);
  h.KeyUp(Key::Right, 20);
  h.RunFor(600);
  EXPECT_EQ(h.lv().PlayerX, 544);
  EXPECT_EQ(h.lv().MoveCount, 0);
}

TEST(MovesTest, HistoryRecordsEveryMoveInOrder) {
  Harness h(BoardAsLevel1({"######", "#@ $ #", "#    #", "#   .#", "######"}));
  StartOn(h);
  for (int key : {Key::Right, Key::Right, Key::Down}) Move(h, key);
  ASSERT_EQ(h.lv().MoveCount, 3);
  EXPECT_EQ(h.s().History[1], 1);
  EXPECT_EQ(h.s().History[2], 5);
  EXPECT_EQ(h.s().History[3], 4);
  EXPECT_EQ(h.w().screen().movesanzeige.caption(), "3");
}

// At the default speed (a 50-pump delay after each 1-pixel step) a one-cell walk is 32 steps of
// 52 pumps, and the loop's pass between two walks adds one: 1,665 pumps, 166.5 ms at the pump's
// pace. The clock moves only when the pump runs 2 ms ahead of its schedule, so either end may be
// seen up to 2 ms (20 pumps) off.
TEST(MovesTest, OneCellAtTheDefaultSpeedTakesItsTimeOnTheClock) {
  Harness h(BoardAsLevel1({"##########", "#@       #", "##$#.#####"}));
  StartOn(h);
  ASSERT_EQ(h.s().StepDelay, 50);
  ASSERT_EQ(h.s().StepPixels, 1);
  h.KeyDown(Key::Right);  // held: the walks follow each other
  ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == 1; }, 2'000));
  const int64_t first_ms = h.now_ms(), first_pumps = h.w().pump_count();
  ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == 2; }, 2'000));
  EXPECT_GE(h.now_ms() - first_ms, 162);
  EXPECT_LE(h.now_ms() - first_ms, 171);
  EXPECT_GE(h.w().pump_count() - first_pumps, 1'665 - 20);
  EXPECT_LE(h.w().pump_count() - first_pumps, 1'665 + 20);
}

// The pixels of a cell in the window as the player sees it.
Image CellShown(Harness& h, int x, int y) {
  const Image frame = h.Shown();
  Image cell(32, 32);
  BitBlt(cell, 0, 0, 32, 32, frame, x, y, RasterOp::Copy);
  return cell;
}

TEST(UndoTest, TakesBackWalksAndPushesOnAndOffTargets) {
  Harness h(BoardAsLevel1({"#######", "#@ *  #", "##$####"}));
  StartOn(h);
  const std::string objects = h.s().Objects;
  const Image target_with_gem = CellShown(h, 128, 64);
  const Image floor = CellShown(h, 160, 64);

  Move(h, Key::Right);  // walk
  Move(h, Key::Right);  // push the gem off its target
  ASSERT_EQ(h.lv().MoveCount, 2);
  EXPECT_NE(CellShown(h, 128, 64), target_with_gem);
  EXPECT_EQ(h.s().Objects[CellIndex(h.s(), 160, 64) - 1], Cell::Gem);

  h.Press(Key::Return);
  h.RunFor(100);
  EXPECT_EQ(h.lv().MoveCount, 1);
  EXPECT_EQ(h.s().Objects, objects);
  EXPECT_EQ(h.lv().PlayerX, 96);
  EXPECT_EQ(CellShown(h, 128, 64), target_with_gem) << "the gem stands on its target again";
  EXPECT_EQ(CellShown(h, 160, 64), floor) << "no gem is left where it had gone";

  h.Press(Key::Return);
  h.RunFor(100);
  EXPECT_EQ(h.lv().MoveCount, 0);
  EXPECT_EQ(h.lv().PlayerX, 64);
  h.Press(Key::Return);
  h.RunFor(100);
  EXPECT_EQ(h.lv().MoveCount, 0) << "nothing to undo at the start";
  EXPECT_EQ(h.lv().PlayerX, 64);
}

// Moves 999,998 to 1,000,003, walks and pushes, each taken back to where it started: the old
// history's room ended at move 999,999.
TEST(UndoTest, MovesPastTheMillionthStayUndoable) {
  constexpr int kHistorySize = 1'000'000;
  WindowFixture f;
  f.s.StepPixels = 32;
  f.Put(128, 64, Cell::Floor, Cell::Gem);
  f.g.lv.PlayerX = 64;
  f.g.lv.PlayerY = 64;
  f.g.lv.MoveCount = kHistorySize - 3;
  const std::string objects = f.s.Objects;
  const Direction moves[] = {Direction::Right, Direction::Right, Direction::Down,
                             Direction::Right, Direction::Up,    Direction::Right};
  for (Direction d : moves) {
    ASSERT_TRUE(TryMove(f.g, d));
    ASSERT_LT(f.g.lv.MoveCount, static_cast<int64_t>(f.s.History.size()))
        << "move " << f.g.lv.MoveCount << " has no place in the history";
  }
  ASSERT_EQ(f.g.lv.MoveCount, kHistorySize + 3);
  EXPECT_EQ(f.g.lv.PlayerX, 192);
  EXPECT_NE(f.s.Objects, objects);
  for (int k = 0; k < 6; ++k) UndoMove(f.g);
  EXPECT_EQ(f.g.lv.MoveCount, kHistorySize - 3);
  EXPECT_EQ(f.g.lv.PlayerX, 64);
  EXPECT_EQ(f.g.lv.PlayerY, 64);
  EXPECT_EQ(f.s.Objects, objects) << "every push was taken back";
}

TEST(UndoTest, PushingAGemAwayLeavesNoStaleGemOnTheSurface) {
  Harness h(BoardAsLevel1({"#######", "#@$  .#", "#######"}));
  StartOn(h);
  const Image floor = CellShown(h, 128, 64);
  Move(h, Key::Right);
  Move(h, Key::Right);
  EXPECT_EQ(CellShown(h, 96, 64), floor) << "the gem's first cell";
  EXPECT_EQ(h.w().screen().Screen.stored().At(144, 80), h.w().screen().Screen.shown().At(144, 80))
      << "the gem stands drawn into the surface";
}

// Moves taken back can be made again one at a time, until a different move is made.
TEST(RedoTest, RedoesUndoneMovesInOrderUntilADifferentMove) {
  const std::initializer_list<std::string> board = {"########", "#@ $  .#", "#      #", "########"};
  struct Step {
    int key;
    int64_t moves;  // the move count afterwards
    int x;          // where the player stands
  };
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"Insert and the chord redo, one move each, then nothing is left",
       {{Key::Return, 2, 128},
        {Key::Undo, 1, 96},
        {Key::Insert, 2, 128},
        {Key::Redo, 3, 160},
        {Key::Insert, 3, 160}}},
      {"nothing to redo before anything was undone", {{Key::Insert, 3, 160}}},
      {"a different move drops what was left to redo",
       {{Key::Return, 2, 128}, {Key::Return, 1, 96}, {Key::Down, 2, 96}, {Key::Insert, 2, 96}}},
      {"the undone move made again by key keeps the rest",
       {{Key::Return, 2, 128}, {Key::Return, 1, 96}, {Key::Right, 2, 128}, {Key::Insert, 3, 160}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardAsLevel1(board));
    StartOn(h);
    for (int key : {Key::Right, Key::Right, Key::Right}) Move(h, key);  // walk, push, push
    const std::string pushed = h.s().Objects;
    for (const Step& step : c.steps) {
      if (step.key == Key::Right || step.key == Key::Down) {
        Move(h, step.key);
      } else {
        h.Press(step.key);
        h.RunFor(600);
      }
      EXPECT_EQ(h.lv().MoveCount, step.moves) << "after key " << step.key;
      EXPECT_EQ(h.lv().PlayerX, step.x) << "after key " << step.key;
    }
    if (h.lv().MoveCount == 3) {
      EXPECT_EQ(h.s().Objects, pushed) << "the push was made again";
    }
  }
}

}  // namespace
