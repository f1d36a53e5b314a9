// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/level_drawing.h"

#include <gtest/gtest.h>

#include "core/level.h"
#include "graphics/tiles.h"
#include "tests/support/level_text.h"
#include "tests/support/window_fixture.h"

namespace {

// Copies the 32x32 cell whose top left is (x, y).
Image CellOfImage(const Image& image, int x, int y) {
  Image cell(32, 32);
  BitBlt(cell, 0, 0, 32, 32, image, x, y, RasterOp::Copy);
  return cell;
}

// Sprites layered bottom to top on a black cell, as the level drawing builds one.
Image Layers(Window& w, std::initializer_list<int> sprites) {
  Image cell(32, 32);
  for (int n : sprites) MaskedBlit(w, cell, 0, 0, n);
  return cell;
}

// The screen must stay as it was until the pump of the player's cell in the last of five passes;
// the total, 1080, is five passes of 216.
TEST(LevelDrawingTest, NothingShowsUntilThePlayerCellIsReachedInTheLastPass) {
  WindowFixture f;
  f.s.Terrain = LevelFromRows({"######", "#$ . #", "#  * #", "#   @#", "######"});
  const Image before = f.w.screen().Screen.shown();
  // The player's cell is pumped after in the last pass: 4 passes of 216 cells, then 3 rows and 5
  // cells.
  const int64_t start = f.w.pump_count();
  const int64_t player_pump = 4 * 216 + 3 * 18 + 5;
  int early_changes = 0, early_snapshots = 0;
  // Called at each backend time query while drawing: before the player's pump it counts a snapshot
  // and whether it differs.
  f.backend.on_time = [&](int64_t) {
    if (f.w.pump_count() - start >= player_pump) return;
    ++early_snapshots;
    if (!(f.w.screen().Screen.shown() == before)) ++early_changes;
  };
  DrawLevel(f.g);
  f.backend.on_time = nullptr;
  EXPECT_EQ(f.w.pump_count() - start, 1080);
  // More than 40 early snapshots, so no change was seen although the screen was looked at often.
  EXPECT_GT(early_snapshots, 40);
  EXPECT_EQ(early_changes, 0);
  EXPECT_FALSE(f.w.screen().Screen.shown() == before) << "the whole level shows at the end";
  EXPECT_EQ(f.g.lv.GemCount, 2);
  // The board stands one cell in from the field's corner: '@' in row 3, column 4 is drawn at x
  // 160, y 128.
  EXPECT_EQ(f.g.lv.PlayerX, 160);
  EXPECT_EQ(f.g.lv.PlayerY, 128);
}

TEST(LevelDrawingTest, EachCodeIsBuiltFromItsLayers) {
  WindowFixture f;
  f.s.FloorTile = 4;
  f.s.Terrain = LevelFromRows({"#$.*+@"});
  // CellIndex counts from 1, hence the - 1; the cell after '@', at x 224, gets code 9.
  f.s.Terrain[CellIndex(f.s, 224, 32) - 1] = 9;  // a code outside 1..7: floor only
  DrawLevel(f.g);
  const Image& shown = f.w.screen().Screen.shown();
  const struct {
    int x;
    std::initializer_list<int> layers;
    const char* what;
  } cases[] = {
      {32, {4, 1}, "wall"},
      {64, {4, 45}, "gem"},
      {96, {4, 2}, "target"},
      {128, {4, 2, 45}, "gem on target"},
      {160, {4, 2}, "player on target: floor and mark"},
      {192, {4}, "player: floor only"},
      {224, {4}, "unknown code: floor only"},
  };
  // x 32 to 192 are the board's six characters and 224 the cell set to 9; each is compared with
  // its floor, then its sprites.
  for (const auto& c : cases)
    EXPECT_TRUE(CellOfImage(shown, c.x, 32) == Layers(f.w, c.layers)) << c.what;
  EXPECT_EQ(f.g.lv.GemCount, 2);
  // Gems are counted from '$' and '*'; '+' and '@' are both player cells, and the one at 192 is
  // kept.
  EXPECT_EQ(f.g.lv.PlayerX, 192) << "with two player cells the later one is the start";
}

TEST(LevelDrawingTest, CompletionLeavesEveryTargetEmptyAndTheBoxesOutOfView) {
  WindowFixture f;
  // A player and two gems already on targets.
  f.s.Terrain = LevelFromRows({"#####", "#@**#", "#####"});
  DrawLevel(f.g);
  NormaliseTerrain(f.s);
  const int64_t before = f.backend.NowMicros();
  CompletionAnimation(f.g);
  for (int x : {96, 128})
    EXPECT_TRUE(CellOfImage(f.w.ComposeFrame(), x, 64) == Layers(f.w, {3, 2}));
  // Objects is indexed from 0, so CellIndex - 1.
  EXPECT_EQ(f.s.Objects[CellIndex(f.s, 96, 64) - 1], Cell::Gem) << "the layers keep their gems";
  for (auto& box : f.w.screen().Sprite) EXPECT_LT(box->bounds().x + 32, 0);
  const int64_t took = f.backend.NowMicros() - before;
  const int64_t tick = f.w.screen().Timer2.interval_micros;
  // Sixteen waits of one Timer2 tick take more than 15 and at most 17 ticks.
  EXPECT_GT(took, 15 * tick) << "sixteen tick waits";
  EXPECT_LE(took, 17 * tick);
}

}  // namespace
