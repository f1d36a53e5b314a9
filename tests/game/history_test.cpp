// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history keys: Home and End, Escape keeping the moves for redo, and the bookmark.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level_text.h"
#include "startup/bookmarks.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// Walk, push, push: three moves, the gem not yet home.
const std::initializer_list<std::string> kBoard = {"########", "#@ $  .#", "#      #", "########"};

// One key pressed in a case, and the move count and player position the test expects once that key
// has taken effect.
struct Step {
  int key;
  int64_t moves;  // the move count afterwards
  int x, y;       // where the player stands
};

TEST(HistoryTest, KeysJumpAlongTheHistoryAndToTheBookmark) {
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"Home undoes to the start and End redoes to the end",
       {{Key::Home, 0, 64, 64}, {Key::End, 3, 160, 64}, {Key::Return, 2, 128, 64}}},
      {"Escape restarts, keeping the moves to redo",
       {{Key::Escape, 0, 64, 64}, {Key::Insert, 1, 96, 64}, {Key::End, 3, 160, 64}}},
      {"Shift+B goes back to the bookmark, one undoable move at a time",
       {{Key::B, 3, 160, 64},
        {Key::Home, 0, 64, 64},
        {Key::ToBookmark, 3, 160, 64},
        {Key::Return, 2, 128, 64}}},
      {"a bookmark off the line played goes back to where the lines part",
       {{Key::Return, 2, 128, 64},
        {Key::B, 2, 128, 64},
        {Key::Home, 0, 64, 64},
        {Key::Down, 1, 64, 96},
        {Key::ToBookmark, 2, 128, 64},
        {Key::Insert, 2, 128, 64}}},
      {"no bookmark, nowhere to go", {{Key::ToBookmark, 3, 160, 64}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardAsLevel1(kBoard));
    StartOn(h);
    const Image start = h.Shown();
    const std::string at_start = h.s().Objects;
    // Every case starts from the same three moves on kBoard. Each move adds 32 to PlayerX, so the
    // player goes from 64 to 160 and MoveCount ends at 3.
    for (int key : {Key::Right, Key::Right, Key::Right}) Move(h, key);
    const std::string pushed = h.s().Objects;
    for (const Step& step : c.steps) {
      // Down is a new move, not a history key, so it goes through Move. In the bookmark case it
      // leaves the line that was played.
      if (step.key == Key::Down) {
        Move(h, step.key);
      } else {
        h.Press(step.key);
        // The wait ends once both the count and x match. The extra 600 ms lets anything still
        // under way finish before the checks and the picture comparison.
        h.RunUntil([&] { return h.lv().MoveCount == step.moves && h.lv().PlayerX == step.x; },
                   5'000);
        h.RunFor(600);
      }
      EXPECT_EQ(h.lv().MoveCount, step.moves) << "after key " << step.key;
      EXPECT_EQ(h.lv().PlayerX, step.x) << "after key " << step.key;
      EXPECT_EQ(h.lv().PlayerY, step.y) << "after key " << step.key;
      // At zero moves the objects and the drawn field must equal those captured before any move.
      // At three moves they must equal those after the three moves.
      if (step.moves == 0) {
        EXPECT_EQ(h.s().Objects, at_start);
        EXPECT_TRUE(h.Shown() == start)
            << "the field drawn as at the start, after key " << step.key;
      }
      if (step.moves == 3) {
        EXPECT_EQ(h.s().Objects, pushed);
      }
    }
  }
}

TEST(HistoryTest, TheBookmarkIsKeptAcrossRuns) {
  const TempDir kept;
  {
    Harness h(BoardAsLevel1(kBoard));
    StartOn(h);
    for (int key : {Key::Right, Key::Right}) Move(h, key);
    h.Press(Key::B);
    h.RunFor(200);
    // The bookmarks file is copied into kept, which outlives this harness and its folder.
    kept.Write(kBookmarksFileName, h.dir().Read(kBookmarksFileName));
    // One walk then one push gives "rR": lowercase for the walk, capital for the push.
    EXPECT_EQ(ReadBookmark(h.s(), LevelKey(h.s())), "rR");
  }
  Harness h([&](const TempDir& d) {
    // The second run gets the same board as the first, plus the kept bookmarks file, so ToBookmark
    // can replay both moves.
    BoardAsLevel1(kBoard)(d);
    d.Write(kBookmarksFileName, kept.Read(kBookmarksFileName));
  });
  StartOn(h);
  h.Press(Key::ToBookmark);
  ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == 2; }, 5'000));
  EXPECT_EQ(h.lv().PlayerX, 128);
}

}  // namespace
