#include <gtest/gtest.h>

#include "core/playfield.h"
#include "tests/support/game_fixture.h"

namespace {

struct MoveCase {
  const char* name;
  std::initializer_list<std::string> rows;
  std::vector<int> keys;  // held together for one move
  int x, y;               // where the player stands afterwards
  int history;            // the code recorded, 0 for no move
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
      {"down before right",
       {"####", "#@ #", "#$.#", "#  #", "####"},
       {Key::Right, Key::Down},
       64,
       96,
       8},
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
    EXPECT_EQ(h.lv().MoveCount, c.history ? 1 : 0);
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
  EXPECT_EQ(h.s().Objects[CellIndex(160, 64) - 1], Cell::Gem);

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

}  // namespace
