// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Levels larger than the field: shown smaller, played by keys and by the mouse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_view.h"
#include "graphics/sprites.h"
#include "startup/data_files.h"
#include "startup/level_records.h"
#include "startup/program.h"
#include "tests/support/game_fixture.h"
#include "tests/support/large_boards.h"

namespace {

// The rows are joined one per line into large.txt, a collection file of its own in the temp data
// directory.
Harness::Setup WithBoard(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  // The lambda captures the text by value, so the setup still holds it after `rows` is gone.
  return [text](const TempDir& d) { d.Write("large.txt", text); };
}

ProgramOptions AtLevel1() {
  ProgramOptions options;
  options.collection = "large.txt";
  options.collection_level = 1;
  return options;
}

// The level is drawn and the figure's box stands where the field view shows her.
void InPlay(Harness& h) {
  // This waits for level 1 with its move counter shown, and for the figure's sprite to stand at
  // the field view's mapping of PlayerX/PlayerY. That mapping is where scaling would put her off.
  ASSERT_TRUE(h.RunUntil(
      [&] {
        const FieldView v = ViewOf(h.s());
        const Rect player = h.w().screen().Sprite[kPlayerBox]->bounds();
        return h.s().Level == 1 && h.w().screen().movesanzeige.visible() &&
               player.x == v.X(h.lv().PlayerX) && player.y == v.Y(h.lv().PlayerY);
      },
      20'000))
      << h.error();
}

// A best result other than kNoRecord appears once the level has been solved. The 60 s limit keeps
// a stuck solution from hanging the run.
bool Solved(Harness& h) {
  return h.RunUntil([&] { return CurrentBest(h.s()).moves != kNoRecord; }, 60'000);
}

TEST(LargeLevelsTest, AThirtyByTwentyLevelPlaysToItsSolutionByKeys) {
  Harness h(WithBoard(ThirtyByTwenty()), 1920, AtLevel1());
  InPlay(h);
  ASSERT_EQ(h.s().Columns, 30);
  ASSERT_EQ(ViewOf(h.s()).cell, 16);
  const Rect box = h.w().screen().Sprite[kPlayerBox]->bounds();
  EXPECT_EQ(box.w, 16) << "the figure is drawn at the field's cell size";
  for (const char letter : std::string(kThirtyByTwentySolution)) {
    // OR-ing 0x20 lower-cases an ASCII letter, so 'U' (0x55) becomes 'u' (0x75) and both cases
    // give the same direction. Any letter other than u, d or l walks Right.
    const char lower = static_cast<char>(letter | 0x20);
    Move(h, lower == 'u' ? Key::Up : lower == 'd' ? Key::Down : lower == 'l' ? Key::Left
                                                                             : Key::Right);
  }
  ASSERT_TRUE(Solved(h)) << "moves made: " << h.lv().MoveCount << " at " << h.lv().PlayerX << ","
                         << h.lv().PlayerY;
  // The recorded best must equal the solution's length, so no key was lost or doubled.
  EXPECT_EQ(CurrentBest(h.s()).moves,
            std::to_string(std::string(kThirtyByTwentySolution).size()));
}

TEST(LargeLevelsTest, AFiftyByThirtyLevelIsSolvedByMouseClicks) {
  Harness h(WithBoard(FiftyByThirty()), 1920, AtLevel1());
  InPlay(h);
  const FieldView v = ViewOf(h.s());
  ASSERT_EQ(v.cell, 8);
  const auto click = [&](int c, int r) {  // the middle of the board's cell (c, r) on the screen
    // The board cell's pixel is mapped to the screen, then half a scaled cell is added. With an
    // 8-pixel cell, that puts the click 4 pixels into the cell both ways.
    const int x = v.X(kGridLeft + c * kCellSize) + v.cell / 2;
    const int y = v.Y(kGridTop + r * kCellSize) + v.cell / 2;
    h.MouseDown(x, y);
    h.MouseUp(x, y, 20);
    h.RunFor(500);
  };
  // A gem not beside her is only chosen, so no move is made yet.
  click(kFiftyGem.first, kFiftyGem.second);  // chooses the gem
  EXPECT_EQ(h.lv().MoveCount, 0);
  click(kFiftyTarget.first, kFiftyTarget.second);  // and brings it there
  ASSERT_TRUE(Solved(h)) << "moves made: " << h.lv().MoveCount;
}

}  // namespace
