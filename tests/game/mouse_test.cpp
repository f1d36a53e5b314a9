// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/mouse_moves.h"
#include "core/playfield.h"
#include "graphics/cell_marks.h"
#include "tests/support/game_fixture.h"

namespace {

// Player at (64, 64), the gem at (160, 64), its target at (224, 64); row 2 is walled in part.
const std::initializer_list<std::string> kBoard = {"########", "#@  $ .#", "# ##   #", "#      #",
                                                   "########"};

void ClickCell(Harness& h, int x, int y) {
  h.MouseDown(x + 16, y + 16);
  h.MouseUp(x + 16, y + 16, 20);
}

// Clicks, then lets the figure walk until she stands still.
void ClickAndWait(Harness& h, int x, int y) {
  ClickCell(h, x, y);
  h.RunFor(8'000);
}

TEST(MouseTest, AClickWalksTheShortestWayOrPushesTheGemBesideHer) {
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> clicks;
    int64_t moves;
    int x, y;   // where she stands afterwards
    int gem_x;  // where the gem stands
  } cases[] = {
      {"down the open column", {{64, 128}}, 2, 64, 128, 160},
      {"round the gem, never through it", {{192, 64}}, 8, 192, 64, 160},
      {"a wall is no place to go", {{96, 96}}, 0, 64, 64, 160},
      {"a gem out of reach is not pushed", {{160, 64}}, 0, 64, 64, 160},
      {"next to the gem, then onto it: one push", {{128, 64}, {160, 64}}, 3, 160, 64, 192},
      {"outside the grid", {{600, 440}}, 0, 64, 64, 160},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardAsLevel1(kBoard));
    StartOn(h);
    for (const auto& [x, y] : c.clicks) ClickAndWait(h, x, y);
    EXPECT_EQ(h.lv().MoveCount, c.moves);
    EXPECT_EQ(h.lv().PlayerX, c.x);
    EXPECT_EQ(h.lv().PlayerY, c.y);
    EXPECT_EQ(ObjectAt(h.s(), c.gem_x, 64), Cell::Gem);
    EXPECT_EQ(h.w().focus(), &h.w().screen().Screen) << "the keyboard stays with the field";
  }
}

TEST(MouseTest, AKeyStopsTheWalkAndUndoTakesItBackStepByStep) {
  Harness h(BoardAsLevel1(kBoard));
  StartOn(h);
  ClickCell(h, 192, 64);  // eight steps away
  ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == 1; }, 5'000)) << h.error();
  h.Press('A');  // a key that means nothing in a level
  h.RunFor(5'000);
  EXPECT_LE(h.lv().MoveCount, 2) << "at most the step under way is finished";
  const int64_t walked = h.lv().MoveCount;

  h.Press(Key::Return);
  h.RunFor(200);
  EXPECT_EQ(h.lv().MoveCount, walked - 1) << "undo takes back one step, as for keys";
}

TEST(MouseTest, WalkPathFindsNoWayIntoAClosedRoom) {
  Harness h(BoardAsLevel1({"#######", "#@ # .#", "#  #$ #", "#######"}));
  StartOn(h);
  EXPECT_TRUE(WalkPath(h.s(), 64, 64, 192, 64).empty()) << "behind the wall";
  EXPECT_TRUE(WalkPath(h.s(), 64, 64, 64, 64).empty()) << "already there";
  EXPECT_EQ(WalkPath(h.s(), 64, 64, 96, 96).size(), 2u);
}

// Of two equally short ways the one the game has always walked: tried down, up, left, right.
TEST(MouseTest, WalkPathGoesRoundAWallBelowItWhereAboveIsAsShort) {
  Harness h(BoardAsLevel1({"#######", "#    $#", "#@#  .#", "#     #", "#######"}));
  StartOn(h);
  using D = Direction;
  EXPECT_EQ(WalkPath(h.s(), 64, 96, 128, 96),
            (std::vector<Direction>{D::Down, D::Right, D::Right, D::Up}));
}

// The gem at (96, 96) to (160, 128): three pushes at the least, and six moves with them.
TEST(MouseTest, AChosenGemGoesWhereItIsAskedByTheFewestPushesThenMoves) {
  Harness h(BoardAsLevel1({"#######", "#@    #", "# $   #", "#    .#", "#######"}));
  StartOn(h);
  const std::vector<Direction> path = PushPath(h.s(), 64, 64, 96, 96, 160, 128);
  EXPECT_EQ(path.size(), 6u);
  ClickAndWait(h, 96, 96);  // not beside her: chosen
  ASSERT_TRUE(h.lv().ChosenGem.has_value());
  EXPECT_EQ(h.Shown().At(96 + 16, 96), kChosenColour) << "the chosen gem is marked";
  ClickAndWait(h, 160, 128);
  EXPECT_EQ(ObjectAt(h.s(), 160, 128), Cell::Gem);
  EXPECT_EQ(h.lv().MoveCount, 6);
  EXPECT_FALSE(h.lv().ChosenGem.has_value());
  EXPECT_NE(h.Shown().At(96 + 16, 96), kChosenColour) << "its mark went with it";
}

TEST(MouseTest, AGemThatCannotGoThereIsRefusedAndASecondPressLetsItGo) {
  // The gem in the lower left corner can never move again.
  Harness h(BoardAsLevel1({"######", "#@   #", "#   .#", "#$   #", "######"}));
  StartOn(h);
  ClickAndWait(h, 64, 128);
  ClickAndWait(h, 128, 64);
  EXPECT_EQ(h.lv().MoveCount, 0);
  EXPECT_EQ(h.Shown().At(128 + 16, 64), kRefusedColour) << "the refusal is marked";
  EXPECT_TRUE(PushPath(h.s(), 64, 64, 64, 128, 128, 64).empty());
  EXPECT_TRUE(h.lv().ChosenGem.has_value()) << "still chosen, for another try";

  ClickAndWait(h, 64, 128);  // pressed again: let go, and the refusal's mark goes
  EXPECT_FALSE(h.lv().ChosenGem.has_value());
  EXPECT_NE(h.Shown().At(128 + 16, 64), kRefusedColour);
  EXPECT_NE(h.Shown().At(64 + 16, 128), kChosenColour);
  ClickAndWait(h, 128, 64);  // nothing chosen: she walks
  EXPECT_EQ(h.lv().PlayerX, 128);
}

}  // namespace
