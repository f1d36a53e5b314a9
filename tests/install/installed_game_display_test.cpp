// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as installed: from a read-only prefix, it keeps the player's records in the player's
// data folder and writes nothing into the install. Waits are for conditions, generous, and
// never timed: the machine may be busy.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "tests/install/installed.h"
#include "tests/support/level_text.h"
#include "tests/support/virtual_display.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Every path under `root` with its size and time of change: a write anywhere shows.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    struct stat st {};
    lstat(entry.path().c_str(), &st);
    entries[fs::relative(entry.path(), root).string()] =
        std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
        std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_mode);
  }
  return entries;
}

bool WaitFor(const std::function<bool()>& done, int timeout_ms = 60'000) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST_F(Installed, KeepsRecordsInThePlayersFolderAndWritesNothingIntoTheInstall) {
  if (!VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
  // Level 1 becomes a single push, so that a move solves it.
  std::ofstream(prefix_ / "share/korvalith/levels/level1", std::ios::binary)
      << LevelFromRows({"#####", "#@$.#", "#####"});
  ASSERT_EQ(RunTool({"chmod", "-R", "a-w", prefix_.string()}), 0);
  const auto installed = Snapshot(prefix_);

  VirtualDisplay display(640, 480);
  const fs::path records = data_home_ / "korvalith";
  const std::string log = (root_.path() / "game.log").string();
  BackgroundProgram game({game_.string()},
                         {{"HOME", home_.string()},
                          {"XDG_DATA_HOME", data_home_.string()},
                          {"XDG_CONFIG_HOME", (home_ / ".config").string()},
                          {"XDG_CACHE_HOME", (home_ / ".cache").string()}},
                         log);
  // The settings file is read as the title menu comes up.
  ASSERT_TRUE(WaitFor([&] { return fs::exists(records / "speed") || !game.Running(); }))
      << "no settings file in the player's data folder " << records;
  ASSERT_TRUE(game.Running()) << ReadAll(log);
  ASSERT_EQ(RunTool({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Korvalith($|  - )",
                     "windowfocus", "--sync", "%1"}),
            0);
  // The desktop finds the window of its entry by the window's class.
  const std::string desktop_entry =
      ReadAll(prefix_ / "share/applications/io.github.korvalith.korvalith.desktop");
  const std::string key = "\nStartupWMClass=";
  const size_t at = desktop_entry.find(key);
  ASSERT_NE(at, std::string::npos) << desktop_entry;
  const std::string wm_class =
      desktop_entry.substr(at + key.size(), desktop_entry.find('\n', at + 1) - at - key.size());
  EXPECT_EQ(RunTool({"xdotool", "search", "--class", "^" + wm_class + "$"}), 0)
      << "no window of the class " << wm_class;

  // START GAME, the push, and Return on the record screen. A press SDL takes for the click that
  // focused, or a key pressed and released between two looks of the game, is lost: the round
  // is tried again. Each step is harmless where it comes too early or too late.
  const std::string solved = "1\r\n";
  auto record_saved = [&] { return ReadAll(records / "bestmoves").substr(0, 3) == solved; };
  const auto deadline = Clock::now() + std::chrono::seconds(120);
  while (!record_saved() && Clock::now() < deadline && game.Running()) {
    // 315, 283: the START GAME button.
    RunTool({"xdotool", "search", "--name", "^Korvalith($|  - )", "mousemove", "--window", "%1",
             "315", "283", "click", "1"});
    RunTool({"xdotool", "key", "--delay", "100", "Right"});
    RunTool({"xdotool", "key", "--delay", "100", "Return"});
    WaitFor(record_saved, 1000);
  }
  ASSERT_TRUE(record_saved()) << "the game never saved the record of level 1; its output: "
                              << ReadAll(log);

  std::string no_records;
  for (int k = 2; k <= 100; ++k) no_records += "999999\r\n";
  EXPECT_EQ(ReadAll(records / "bestmoves"), solved + no_records);
  EXPECT_EQ(ReadAll(records / "speed"), " 50 \r\n 1 \r\n");
  std::string no_solutions;
  for (int k = 2; k <= 40; ++k) no_solutions += "\r\n";
  // The solution is written just after the record.
  WaitFor([&] { return ReadAll(records / "solutions") == "R\r\n" + no_solutions; }, 5000);
  EXPECT_EQ(ReadAll(records / "solutions"), "R\r\n" + no_solutions) << "the record's one push";
  // The pair file of the save goes last, once both files stand.
  // The fewest pushes are saved the same way, after the fewest moves.
  WaitFor(
      [&] {
        return !fs::exists(records / "bestmoves.pending") &&
               ReadAll(records / "pushsolutions") == "R\r\n" + no_solutions &&
               !fs::exists(records / "bestpushes.pending");
      },
      5000);
  EXPECT_EQ(ReadAll(records / "bestpushes"), "1\r\n" + no_records);
  for (const auto& entry : fs::directory_iterator(records)) {
    EXPECT_TRUE(
        (std::set<std::string>{"bestmoves", "speed", "solutions", "bestmoves.lock", "speed.lock",
                               "bestpushes", "pushsolutions", "bestpushes.lock"}
             .count(entry.path().filename())))
        << "left in the data folder: " << entry.path();
  }
  EXPECT_EQ(Snapshot(prefix_), installed) << "the game wrote into its install";
}

}  // namespace
