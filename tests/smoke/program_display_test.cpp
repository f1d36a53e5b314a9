// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program from its command line: replays, each with a data folder of its own that goes
// with it, and a collection played with records of its own.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "startup/data_files.h"
#include "startup/level_records.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"

namespace fs = std::filesystem;

namespace {

TEST(RealProgram, AReplayLeavesNoFolderBehindWhetherItPlaysOrNot) {
  if (!VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
  const VirtualDisplay display(1024, 768);
  const TempDir temp, dir;
  const std::string head = "korvalith-journal 1\nfile bestmoves absent\nfile speed absent\n";
  const struct {
    const char* name;
    std::string journal;
    int exit_code;
  } cases[] = {
      {"not a journal", "not a journal\n", 1},
      {"a time beyond any session", head + "1 wake 900000000000000\n", 1},
      {"played to the window's close", head + "1 wake 0\n1 wake 1000\n1 close\n", 0},
  };
  for (const auto& c : cases) {
    dir.Write("journal", c.journal);
    const int status = RunCommand(
        {"env", "TMPDIR=" + temp.path().string(), KORVALITH_PROGRAM, "--replay",
         (dir.path() / "journal").string()},
        [] {}, nullptr, 20'000);
    EXPECT_EQ(status, c.exit_code) << c.name;
    EXPECT_TRUE(fs::is_empty(temp.path())) << c.name;
  }
}

// The fewest moves of the one level solved, in the records of collections' levels by board.
std::optional<int64_t> RecordOfTheLevelSolved(const fs::path& data) {
  std::ifstream in(data / kLevelRecordsFileName, std::ios::binary);
  const auto records = LevelRecordsFromText({std::istreambuf_iterator<char>(in), {}});
  if (records.size() != 1) return std::nullopt;
  return RecordValue(records.begin()->second.moves);
}

TEST(RealProgram, OpensACollectionOnItsChooserAndPlaysALevelWithItsOwnRecords) {
  if (!VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
  const VirtualDisplay display(640, 480);
  const TempDir home;
  const fs::path data = home.path() / "data";
  fs::copy_file(fs::path(KORVALITH_SOURCE_DIR) / "tests" / "fixtures" / "collection.txt",
                home.path() / "small.txt");
  BackgroundProgram game({KORVALITH_PROGRAM, (home.path() / "small.txt").string()},
                         {{"HOME", home.path().string()}, {"XDG_DATA_HOME", data.string()}},
                         (home.path() / "game.log").string());
  ASSERT_EQ(RunCommand({"xdotool", "search", "--sync", "--onlyvisible", "--name",
                        "^Korvalith($|  - )", "windowfocus", "--sync", "%1"},
                       [] {}),
            0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1'500));  // the chooser is up
  // Return plays the highlighted level, the first; one push to the right solves it, and Return
  // leaves the record screen.
  ASSERT_EQ(RunCommand({"xdotool", "key", "--delay", "1000", "Return", "Right"}, [] {}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(2'000));
  ASSERT_EQ(RunCommand({"xdotool", "key", "Return"}, [] {}), 0);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!RecordOfTheLevelSolved(data / "korvalith") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(RecordOfTheLevelSolved(data / "korvalith"), 1);
  std::ifstream shipped(data / "korvalith" / "bestmoves");
  for (std::string record; std::getline(shipped, record);)
    EXPECT_FALSE(IsSolvedRecord(record)) << "a record of the shipped set: " << record;

  ASSERT_TRUE(game.Running());
  game.Signal(SIGTERM);
  while (game.Running() && std::chrono::steady_clock::now() < deadline + std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_FALSE(game.Running());
  EXPECT_TRUE(WIFEXITED(game.status()) && WEXITSTATUS(game.status()) == 0);
}

}  // namespace
