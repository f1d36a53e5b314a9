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
  EXPECT_EQ(h.backend().fatal_report, "") << "the game's own window showed it";
}

TEST(FatalErrorTest, AMissingPictureIsReportedWithoutTheGamesWindow) {
  Harness h([](const TempDir& d) { std::filesystem::remove(d.path() / "assets" / "frame.png"); });
  ASSERT_TRUE(h.RunUntil([&] { return h.ended(); }, 1000));
  EXPECT_EQ(h.exit_code(), 1);
  EXPECT_NE(h.backend().fatal_report.find("frame.png"), std::string::npos)
      << h.backend().fatal_report;
}

TEST(FatalErrorTest, WhereTheSystemsBoxFailsTheGamesOwnWindowShowsItUntilAnswered) {
  Harness h([](const TempDir& d) { std::filesystem::remove(d.path() / "assets" / "frame.png"); });
  h.backend().system_message_box = false;
  h.KeyDown(Key::Return, 300);
  ASSERT_TRUE(h.RunUntil([&] { return h.ended(); }, 5000));
  EXPECT_GE(h.now_ms(), 300) << "it waited for the answer";
  EXPECT_EQ(h.exit_code(), 1);
}

}  // namespace
