// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>

#include "startup/passwords.h"
#include "startup/program_start.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// Slots 0 and 1 must stay empty; slots 2 to 40 must each hold 6 to 11 capitals, and a set of 39
// entries proves that the 39 words all differ.
TEST(PasswordsTest, ThirtyNineDistinctWordsOfCapitals) {
  Start s;
  InitPasswords(s);
  EXPECT_EQ(s.Passwords[0], "");
  EXPECT_EQ(s.Passwords[1], "");
  std::set<std::string> seen;
  for (int n = 2; n <= 40; ++n) {
    const std::string& p = s.Passwords[n];
    EXPECT_GE(p.size(), 6u) << n;
    EXPECT_LE(p.size(), 11u) << n;
    for (char ch : p) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << n << ": " << p;
    seen.insert(p);
  }
  EXPECT_EQ(seen.size(), 39u);
}

// Players write these down; a noted password must keep opening its level.
TEST(PasswordsTest, EveryLevelKeepsItsPublishedPassword) {
  // expected[n - 2] is the password of level n, so the first word belongs to level 2 and the list
  // has one entry fewer than there are levels.
  const char* const expected[] = {
      "TORVANEL",   "QUILMARE",  "BRESKOTH",  "VANTERIL",  "MOSSGRAVE", "ORPHELIN",  "ZANTHIRE",
      "KELMWORTH",  "DRUSILVEN", "FERNHALDT", "GLAUBRIX",  "HOLTRAMEN", "ISKERVAAL", "JORUNDEL",
      "LUMBRASCO",  "MERIDANTH", "NOSTRAVEL", "PELLIGRAM", "RUVENKOR",  "SALTMIRE",  "THEODRIM",
      "ULVASKEN",   "WYRMBECK",  "XANTHELOR", "YSOLDERIN", "ABBERKANT", "CORVISTAL", "DEMBROVIK",
      "ELDERVOSS",  "FROSTLING", "GRIMSAVEN", "HALVARDIN", "KORRIGANE", "LODESTAR",  "MARBLEFEN",
      "NIGHTQUILL", "OBSIDRANE", "PRAXILUNE", "QUENTARIS"};
  // Fails the build, not the run, when kLevelCount and the list differ in length.
  static_assert(std::size(expected) == kLevelCount - 1);
  Start s;
  InitPasswords(s);
  for (int n = 2; n <= kLevelCount; ++n)
    EXPECT_EQ(s.Passwords[static_cast<size_t>(n)], expected[n - 2]) << "level " << n;
}

TEST(StartTest, PreparesCountersRecordsAndPasswordsInTheProgramFolder) {
  TempDir dir;
  Start s;
  // With an empty folder, PrepareStart must create the record file; 800 bytes is what 100 lines of
  // "999999\r\n", 8 bytes each, come to, the layout the next test writes by hand.
  PrepareStart(s, dir.path(), dir.path());
  EXPECT_EQ(s.Level, 0);
  EXPECT_EQ(s.FloorTile, 2);
  EXPECT_EQ(s.BestMoves[40], "999999");
  EXPECT_EQ(s.Passwords[40].empty(), false);
  EXPECT_EQ(dir.Read("bestmoves").size(), 800u);
}

TEST(StartTest, LeavesAHandEditedRecordFileUnchanged) {
  TempDir dir;
  std::string file;
  for (int k = 1; k <= 100; ++k)
    file += (k == 3 ? " 42 with a note" : "999999") + std::string("\r\n");
  dir.Write("bestmoves", file);
  Start s;
  PrepareStart(s, dir.path(), dir.path());
  EXPECT_EQ(s.BestMoves[3], " 42 with a note");
  EXPECT_EQ(dir.Read("bestmoves"), file);
}

// Levels, pictures, help and data files are all reached through the program's folder; the
// working directory is neither used nor changed.
TEST(StartTest, FindsItsFilesFromAnyWorkingDirectory) {
  namespace fs = std::filesystem;
  const TempDir elsewhere;
  const fs::path old_cwd = fs::current_path();
  // The working directory moves to an empty folder, and Restore puts it back even when an ASSERT
  // below returns early.
  fs::current_path(elsewhere.path());
  struct Restore {
    fs::path to;
    ~Restore() { fs::current_path(to); }
  } restore{old_cwd};

  Harness h([](const TempDir& d) {
    // One gem two cells left of its target; the speed file's first line feeds SL_Speed and its
    // second StepPixels, as checked below.
    d.Write("levels/level1", LevelFromRows({"#######", "#@ $ .#", "#######"}));
    d.Write("speed", "7\r\n4\r\n");
  });
  StartOn(h);
  EXPECT_EQ(h.lv().GemCount, 1) << "our level, not a shipped one";
  EXPECT_EQ(h.w().screen().SL_Speed.value(), 7);
  EXPECT_EQ(h.s().StepPixels, 4);

  h.Click(h.w().screen().Picture3);
  h.RunFor(100);
  HelpViewer shipped(h.w().fonts().bold, h.w().fonts().regular);
  shipped.Open(fs::path(KORVALITH_GAME_DIR) / "korvalithhelp.hlp", kHelpTopic, 2, 1);
  EXPECT_TRUE(h.w().help().Render() == shipped.Render()) << "the help page shows the help file";

  // Right stays held: from "#@ $ .#" the player steps once and pushes the gem twice onto the
  // target, three moves in all, and that count must become level 1's record both in memory and at
  // the head of the file.
  h.KeyDown(Key::Right);
  ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == 3; }, 20'000)) << h.error();
  h.RunFor(500);
  h.Press(Key::Return);
  ASSERT_TRUE(h.RunUntil([&] { return h.s().BestMoves[1] == "3"; }, 20'000)) << h.error();
  EXPECT_EQ(h.dir().Read("bestmoves").substr(0, 3), "3\r\n");

  // Both checks hold only if every file above was reached through the program folder.
  EXPECT_EQ(fs::current_path(), elsewhere.path());
  EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "nothing written to the working directory";
}

}  // namespace
