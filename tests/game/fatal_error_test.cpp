// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace {

TEST(FatalErrorTest, AMissingLevelIsShownInTheWindowAndEndsTheProgram) {
  Harness h([](const TempDir& d) { std::filesystem::remove(d.path() / "levels" / "level1"); });
  h.RunUntil([&] { return h.has_game(); });
  StartOn(h);                   // START GAME: the first level is looked for
  h.KeyDown(Key::Return, 300);  // answers the message box
  ASSERT_TRUE(h.RunUntil([&] { return h.ended(); }, 5000));
  EXPECT_EQ(h.exit_code(), 1);
  EXPECT_NE(h.fatal_message().find("level1"), std::string::npos) << h.fatal_message();
}

// Before the window is loaded its pictures may be what is missing: the fault is shown in a box
// of its own, which waits for its answer, or for the window's close as the signals bring it.
TEST(FatalErrorTest, AMissingPictureIsShownWithoutTheGamesPicturesUntilAnsweredOrClosed) {
  const struct {
    const char* name;
    PlatformEvent answer;
  } cases[] = {{"Return", MakeEvent(PlatformEvent::Type::KeyDown, Key::Return)},
               {"close", MakeEvent(PlatformEvent::Type::Close)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h([](const TempDir& d) { std::filesystem::remove(d.path() / "assets" / "frame.png"); });
    h.Send(c.answer, 300);
    ASSERT_TRUE(h.RunUntil([&] { return h.ended(); }, 5000));
    EXPECT_GE(h.now_ms(), 300) << "it waited for the answer";
    EXPECT_EQ(h.exit_code(), 1);
    EXPECT_NE(h.fatal_message().find("frame.png"), std::string::npos) << h.fatal_message();
  }
}

}  // namespace
