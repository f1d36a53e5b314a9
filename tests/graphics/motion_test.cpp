// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "graphics/sprites.h"
#include "graphics/tiles.h"
#include "tests/support/window_fixture.h"

namespace {

// What the player box must hold: sprite n over the floor it stands on.
Image PlayerOverFloor(Window& w, int floor, int n) {
  Image cell(32, 32);
  MaskedBlit(w, cell, 0, 0, floor);
  MaskedBlit(w, cell, 0, 0, n);
  return cell;
}

struct MotionCase {
  const char* name;
  int step_pixels, step_delay;
  int moves;
  // The walk frame and the pixels walked toward the next frame, before and after the moves.
  int frame_before, distance_before;
  int frame_after, distance_after;
  int pumps;  // per move: two renders per step, and the delay
};

TEST(MotionTest, StepsFramesAndPumpsPerStepSize) {
  // The cases fit a frame change each time the walked distance reaches 20, with the distance then
  // set to 0: 1 pixel over 32 gives frame 1 and 12 left, and the next move frame 3 and 4 left; 8
  // pixels from 16 reach 24 twice, frame 2 to 4 with 0 left. Pumps: 32 steps of 1 pixel give 64
  // renders, 4 steps of 8 give 8, and with delay 3 the 20 fits 4 steps of 2 renders and 3.
  const MotionCase cases[] = {
      {"1 pixel, first move", 1, 0, 1, 0, 0, 1, 12, 64},
      {"1 pixel, second move", 1, 0, 2, 0, 0, 3, 4, 64},
      {"8 pixels: k, k, k, k+1", 8, 0, 1, 0, 0, 1, 8, 8},
      {"8 pixels from a carried distance", 8, 3, 1, 2, 16, 4, 0, 20},
      {"32 pixels: one step, a frame each move", 32, 0, 3, 6, 0, 1, 0, 2},
      {"the frame wraps after 7", 32, 0, 1, 7, 0, 0, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    f.s.StepPixels = static_cast<int16_t>(c.step_pixels);
    f.s.StepDelay = static_cast<int16_t>(c.step_delay);
    f.g.lv.PlayerX = 64;
    f.g.lv.PlayerY = 64;
    f.g.lv.WalkFrame = c.frame_before;
    f.g.lv.WalkDistance = c.distance_before;
    for (int m = 0; m < c.moves; ++m) {
      // Pumps are counted per move, so each of several moves must take the same number.
      const int64_t pumps = f.w.pump_count();
      AnimateMove(f.g, Direction::Right, false);
      EXPECT_EQ(f.w.pump_count() - pumps, c.pumps);
    }
    EXPECT_EQ(f.g.lv.PlayerX, 64 + 32 * c.moves) << "every move ends exactly on its cell";
    EXPECT_EQ(f.g.lv.PlayerY, 64);
    EXPECT_EQ(f.g.lv.WalkFrame, c.frame_after);
    EXPECT_EQ(f.g.lv.WalkDistance, c.distance_after);
    const PictureBox& box = *f.w.screen().Sprite[kPlayerBox];
    // The player box follows the player to the final cell.
    EXPECT_EQ(box.bounds().x, f.g.lv.PlayerX);
    EXPECT_EQ(box.bounds().y, 64);
  }
}

TEST(MotionTest, TheLastRenderShowsTheFrameOfTheLastStep) {
  WindowFixture f;
  f.s.StepPixels = 8;
  f.g.lv.PlayerX = 64;
  f.g.lv.PlayerY = 64;
  // The box copies the floor beneath it, so floor 3 is drawn at the destination cell first.
  DrawTile(f.w, 96, 64, 3, 0);                // the floor the box copies from beneath itself
  AnimateMove(f.g, Direction::Right, false);  // frames 0, 0, 0, 1
  // Player sprites start at 37; after frame 1 the box shows 38 over floor 3, not frame 0's 37.
  EXPECT_EQ(f.w.screen().Sprite[kPlayerBox]->shown() == PlayerOverFloor(f.w, 3, 37 + 1), true);
  EXPECT_EQ(f.w.screen().Sprite[kPlayerBox]->shown() == PlayerOverFloor(f.w, 3, 37), false);
}

TEST(MotionTest, StepSizesThatDoNotDivide32StillEndOnTheCell) {
  // Steps that do not divide 32, one larger than a cell, zero and negative still end exactly one
  // cell down.
  for (int step : {3, 5, 7, 20, 33, 0, -4}) {
    WindowFixture f;
    f.s.StepPixels = static_cast<int16_t>(step);
    f.g.lv.PlayerX = 64;
    f.g.lv.PlayerY = 64;
    AnimateMove(f.g, Direction::Down, false);
    EXPECT_EQ(f.g.lv.PlayerY, 96) << "step " << step;
    EXPECT_EQ(f.g.lv.PlayerX, 64) << "step " << step;
  }
}

TEST(MotionTest, APushGlidesTheGemAheadAndDrawsItIntoTheSurfaceAtTheEnd) {
  WindowFixture f;
  f.s.StepPixels = 4;
  // Cell (128, 64), where the pushed gem ends, is a target.
  f.Put(128, 64, Cell::Target, Cell::Free);
  f.g.lv.PlayerX = 64;
  f.g.lv.PlayerY = 64;
  const int64_t pumps = f.w.pump_count();
  AnimateMove(f.g, Direction::Right, true);
  // Eight steps of 4 pixels, each rendering the gem box, then the player box: 16 pumps.
  EXPECT_EQ(f.w.pump_count() - pumps, 16) << "a push step renders the gem box, then the player box";
  const PictureBox& gem_box = *f.w.screen().Sprite[kGemBox];
  EXPECT_EQ(gem_box.bounds().x, 128);
  // The gem now stands in the stored surface at its new cell, over the target's corners.
  Image expected(32, 32);
  BitBlt(expected, 0, 0, 32, 32, f.w.screen().Screen.stored(), 128, 64, RasterOp::Copy);
  Image gem_on_target(32, 32);
  MaskedBlit(f.w, gem_on_target, 0, 0, 2);  // the target mark over what was black
  MaskedBlit(f.w, gem_on_target, 0, 0, 45);
  // At the centre the gem covers the mark; at (2, 2) the target mark shows through.
  EXPECT_EQ(expected.At(16, 16), gem_on_target.At(16, 16));
  EXPECT_EQ(expected.At(2, 2), gem_on_target.At(2, 2)) << "the target mark shows in the corner";
}

}  // namespace
