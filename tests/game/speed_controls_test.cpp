// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace {

Harness::Setup OpenLevel() { return BoardAsLevel1({"######", "#@  $#", "#.  ##", "######"}); }

// The controls count as up only while the slider and the sixth step option show and Picture2 is
// hidden, so one predicate tells both when they appear and when they go.
bool SpeedControlsUp(Harness& h) {
  const FScreen& f = h.w().screen();
  return f.SL_Speed.visible() && f.Option1[5]->visible() && !f.Picture2.visible();
}

// The defaults, slider 50 and the first option, are checked before F1; the controls must come
// within 500 ms and go more than 5000 but at most 6100 ms after they were first seen, leaving
// Picture1 in view.
TEST(SpeedControlsTest, F1ShowsThemAndTheyGoOnTheSixthSecondTick) {
  Harness h(OpenLevel());
  StartOn(h);
  EXPECT_TRUE(h.w().screen().Picture2.visible());
  EXPECT_EQ(h.w().screen().SL_Speed.value(), 50);
  EXPECT_EQ(h.w().screen().Options.selected(), 0) << "a new settings file selects step 1";
  h.Press(Key::F1);
  ASSERT_TRUE(h.RunUntil([&] { return SpeedControlsUp(h); }, 500));
  h.SaveShot("speed-controls");
  const int64_t shown_at = h.now_ms();
  ASSERT_TRUE(h.RunUntil([&] { return !SpeedControlsUp(h); }, 8000));
  EXPECT_GT(h.now_ms() - shown_at, 5000);
  EXPECT_LE(h.now_ms() - shown_at, 6100);
  EXPECT_TRUE(h.w().screen().Picture1.visible());
}

TEST(SpeedControlsTest, SliderAndOptionChangesAreSavedAndPostponeTheTimeout) {
  Harness h(OpenLevel());
  StartOn(h);
  h.Press(Key::F1);
  ASSERT_TRUE(h.RunUntil([&] { return SpeedControlsUp(h); }, 500));
  // Four seconds in, near the end of the timeout, so the later checks can show that each change
  // restarts it.
  h.RunFor(4000);
  // Option1[3] is the step size 8; the speed file holds the slider value, then the step size, one
  // per CRLF line, each with a space before and after.
  h.Click(*h.w().screen().Option1[3]);
  h.RunFor(100);
  EXPECT_EQ(h.s().StepPixels, 8);
  EXPECT_EQ(h.dir().Read("speed"), " 50 \r\n 8 \r\n");
  EXPECT_EQ(h.w().FocusedName(), "Screen");

  // A click beside the knob moves it a page; a drag takes it anywhere.
  const Rect slider = h.w().screen().SL_Speed.bounds();
  // Pressed 12 pixels inside the right end, to the right of the knob that stands at 50, so the
  // value moves up one page, to 150.
  h.MouseDown(slider.x + slider.w - 12, slider.y + 16);
  h.MouseUp(slider.x + slider.w - 12, slider.y + 16, 20);
  h.RunFor(100);
  EXPECT_EQ(h.s().StepDelay, 150);
  // The knob's x: 12 pixels of margin at each end, and the rest of the track spread over 0..2000;
  // with a 224-pixel slider, 12 + 150 * 200 / 2000 = 27 from its left.
  const int knob = h.w().screen().SL_Speed.bounds().x + 12 + 150 * (slider.w - 24) / 2000;
  h.MouseDown(knob, slider.y + 16);
  h.MouseMove(knob + 100, slider.y + 16, 10);
  // Released past the right end: the value stops at the maximum, 2000.
  h.MouseMove(slider.x + slider.w, slider.y + 16, 20);
  h.MouseUp(slider.x + slider.w, slider.y + 16, 30);
  h.RunFor(100);
  EXPECT_EQ(h.s().StepDelay, 2000);
  EXPECT_EQ(h.w().screen().LA_Speed.caption(), "2000");
  EXPECT_EQ(h.dir().Read("speed"), " 2000 \r\n 8 \r\n");
  EXPECT_EQ(h.w().FocusedName(), "Screen");

  // About 4.6 s after the drag but near 9 s after F1, so controls still up prove the restart; 2 s
  // more passes the six seconds.
  h.RunFor(4500);
  EXPECT_TRUE(SpeedControlsUp(h)) << "each change starts the six seconds again";
  h.RunFor(2000);
  EXPECT_FALSE(SpeedControlsUp(h));
}

// Each case gives the file as edited, the slider and option shown after loading (-1 for none) and
// the file written back: out-of-range numbers are clamped on the slider but kept in the file, a
// step of 3 matches no option and leaves the file as it was, and a negative number is written
// without the leading space.
TEST(SpeedControlsTest, SettingsFromAnEditedFile) {
  const struct {
    const char* file;
    int slider, option;
    const char* rewritten;  // after loading
  } cases[] = {
      {"7\r\n   4\r\n", 7, 2, " 7 \r\n 4 \r\n"},
      {"50\r\n3\r\n", 50, -1, "50\r\n3\r\n"},
      {"5000\r\n1\r\n", 2000, 0, " 5000 \r\n 1 \r\n"},
      {"-9\r\n32\r\n", 0, 5, "-9 \r\n 32 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The setup writes level 1 and the edited speed file into the temporary folder before the
    // program starts.
    Harness h([&](const TempDir& d) {
      d.Write("levels/level1", LevelFromRows({"######", "#@  $#", "#.  ##", "######"}));
      d.Write("speed", c.file);
    });
    StartOn(h);
    EXPECT_EQ(h.w().screen().SL_Speed.value(), c.slider);
    EXPECT_EQ(h.w().screen().Options.selected(), c.option);
    EXPECT_EQ(h.dir().Read("speed"), c.rewritten);
  }
}

// One move is made first so the move count shows the game went on after No; Escape answers No,
// Return takes the default Yes, and the program ends with status 0.
TEST(SpeedControlsTest, QuitIconAnsweredNoGoesOnAndYesEndsTheProgram) {
  Harness h(OpenLevel());
  StartOn(h);
  Move(h, Key::Right);
  h.Click(h.w().screen().Picture2);
  h.RunFor(60);
  h.SaveShot("quit-question");
  h.KeyDown(Key::Escape, 100);  // No
  h.RunFor(300);
  EXPECT_FALSE(h.ended());
  EXPECT_EQ(h.lv().MoveCount, 1);
  EXPECT_EQ(h.w().FocusedName(), "Screen");
  h.Click(h.w().screen().Picture2);
  h.KeyDown(Key::Return, 100);  // Yes, the default
  // The wait's result is not asserted: the check below reports it.
  h.RunUntil([&] { return h.ended(); }, 1000);
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.exit_code(), 0);
}

// Picture3 opens help at topic 2 and Picture1 minimizes the window once; after each, the keyboard
// focus is back on the Screen.
TEST(SpeedControlsTest, HelpAndMinimizeIcons) {
  Harness h(OpenLevel());
  StartOn(h);
  h.Click(h.w().screen().Picture3);
  h.RunFor(100);
  EXPECT_TRUE(h.w().help().open());
  EXPECT_EQ(h.w().help().topic(), 2);
  EXPECT_TRUE(h.backend().help_shown);
  EXPECT_EQ(h.w().FocusedName(), "Screen");
  h.Click(h.w().screen().Picture1);
  h.RunFor(100);
  EXPECT_EQ(h.backend().minimize_count, 1);
  EXPECT_EQ(h.w().FocusedName(), "Screen");
}

}  // namespace
