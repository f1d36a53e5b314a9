// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A key is up for the game once it goes up anywhere, and the keyboard stays where the player is.

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace {

// The figure walks right into a gem that one push more puts on its target.
Harness::Setup OnePushFromSolved() { return BoardAsLevel1({"########", "#@   $.#", "########"}); }

TEST(HeldKeysTest, AKeyReleasedUnderTheQuitQuestionStopsTheFigure) {
  Harness h(OnePushFromSolved());
  StartOn(h);
  h.KeyDown(Key::Right);
  ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == 1; }, 2'000));
  h.Click(h.w().screen().Picture2);  // the quit icon: its question takes the keyboard
  ASSERT_TRUE(h.RunUntil([&] { return h.w().message_box_shown(); }, 2'000));
  h.KeyUp(Key::Right);
  h.KeyDown(Key::Escape, 50);  // No
  h.KeyUp(Key::Escape, 70);
  ASSERT_TRUE(h.RunUntil([&] { return !h.w().message_box_shown(); }, 2'000));
  h.RunFor(3'000);
  EXPECT_LE(h.lv().MoveCount, 2) << "the figure walked on by itself";
  EXPECT_EQ(h.s().Level, 1);
  EXPECT_EQ(h.dir().Read("bestmoves").substr(0, 6), "999999") << "a record nobody made";
}

TEST(HeldKeysTest, KeysGoUpWhenTheWindowLosesTheKeyboardOrTheHelpWindowHasIt) {
  using T = PlatformEvent::Type;
  PlatformEvent in_help = MakeEvent(T::KeyUp, Key::Left);
  in_help.window = WindowId::Help;
  const struct {
    const char* name;
    PlatformEvent release;
  } cases[] = {{"focus lost", MakeEvent(T::FocusLost)}, {"up in the help window", in_help}};
  for (const auto& c : cases) {
    Harness h(BoardAsLevel1({"##########", "#    @ $.#", "##########"}));
    StartOn(h);
    h.KeyDown(Key::Left);
    ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == 1; }, 2'000)) << c.name;
    h.Send(c.release);
    h.RunFor(2'000);
    EXPECT_LE(h.lv().MoveCount, 2) << c.name;
    EXPECT_EQ(h.s().KeyState[Key::Left], 0) << c.name;
  }
}

TEST(HeldKeysTest, AClickOnTheFigureLeavesTheArrowKeysWorking) {
  Harness h(BoardAsLevel1({"##########", "#    @ $.#", "##########"}));
  StartOn(h);
  h.Click(*h.w().screen().Sprite[kPlayerBox]);
  h.RunFor(100);
  Move(h, Key::Right);
  EXPECT_EQ(h.lv().MoveCount, 1);
}

}  // namespace
