#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "startup/passwords.h"
#include "startup/program_start.h"
#include "tests/support/temp_dir.h"

namespace {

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
  const char* const expected[] = {
      "TORVANEL",   "QUILMARE",  "BRESKOTH",  "VANTERIL",  "MOSSGRAVE", "ORPHELIN",  "ZANTHIRE",
      "KELMWORTH",  "DRUSILVEN", "FERNHALDT", "GLAUBRIX",  "HOLTRAMEN", "ISKERVAAL", "JORUNDEL",
      "LUMBRASCO",  "MERIDANTH", "NOSTRAVEL", "PELLIGRAM", "RUVENKOR",  "SALTMIRE",  "THEODRIM",
      "ULVASKEN",   "WYRMBECK",  "XANTHELOR", "YSOLDERIN", "ABBERKANT", "CORVISTAL", "DEMBROVIK",
      "ELDERVOSS",  "FROSTLING", "GRIMSAVEN", "HALVARDIN", "KORRIGANE", "LODESTAR",  "MARBLEFEN",
      "NIGHTQUILL", "OBSIDRANE", "PRAXILUNE", "QUENTARIS"};
  static_assert(std::size(expected) == kLevelCount - 1);
  Start s;
  InitPasswords(s);
  for (int n = 2; n <= kLevelCount; ++n)
    EXPECT_EQ(s.Passwords[static_cast<size_t>(n)], expected[n - 2]) << "level " << n;
}

TEST(StartTest, PreparesCountersRecordsAndPasswordsInTheProgramFolder) {
  TempDir dir;
  Start s;
  PrepareStart(s, dir.path());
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
  PrepareStart(s, dir.path());
  EXPECT_EQ(s.BestMoves[3], " 42 with a note");
  EXPECT_EQ(dir.Read("bestmoves"), file);
}

}  // namespace
