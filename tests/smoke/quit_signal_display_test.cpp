// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TERM and INT end the real program in order in every state it waits in: it exits as after
// QUIT GAME answered Yes, and leaves nothing half-written. Waits are generous and nothing is
// timed: the machine may be busy (bench/window/exit_latency.sh measures how soon it ends).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "screens/password_entry.h"
#include "startup/passwords.h"
#include "startup/start.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"

namespace fs = std::filesystem;

namespace {

// What brings the game from its title to the state: xdotool's arguments, run in turn.
struct SignalCase {
  const char* name;
  std::vector<std::vector<std::string>> steps;
  int signal;
};
void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

std::string PasswordOf(int level) {
  Start s;
  InitPasswords(s);
  return s.Passwords[static_cast<size_t>(level)];
}

std::vector<std::string> Keys(std::initializer_list<std::string> names) {
  std::vector<std::string> argv = {"key", "--delay", "150"};
  argv.insert(argv.end(), names);
  return argv;
}

std::vector<std::vector<std::string>> EnterPassword(const std::string& word) {
  return {Keys({"Down", "Down", "Return"}),
          {"sleep", "0.5"},
          {"type", "--delay", "60", word},
          Keys({"Return"})};
}

std::vector<std::vector<std::string>> Level39Then(std::vector<std::vector<std::string>> more) {
  auto steps = EnterPassword(PasswordOf(39));
  steps.push_back({"sleep", "1.5"});
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

const SignalCase kCases[] = {
    {"title, TERM", {}, SIGTERM},
    {"title, INT", {}, SIGINT},
    {"level, TERM", {Keys({"Down", "Return"})}, SIGTERM},
    {"level after Escape, INT",
     {Keys({"Down", "Return"}), {"sleep", "1"}, Keys({"Escape"})},
     SIGINT},
    // The first hint of level 39 searches longer than it takes to get here.
    {"hint thinking", Level39Then({Keys({"h"}), {"sleep", "0.3"}}), SIGTERM},
    {"hint shown", Level39Then({Keys({"h"}), {"sleep", "4"}}), SIGTERM},
    {"help open", {Keys({"Down", "Down", "Down", "Return"})}, SIGTERM},
    {"quit question up", {Keys({"Up", "Up", "Return"})}, SIGTERM},
    {"finale", EnterPassword(FinaleCode), SIGTERM},
};

class QuitSignalTest : public testing::TestWithParam<SignalCase> {};

TEST_P(QuitSignalTest, EndsTheProgramInOrder) {
  if (!VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
  const SignalCase& c = GetParam();
  const TempDir home;
  VirtualDisplay display(640, 480);
  const fs::path data = home.path() / "data";
  BackgroundProgram game({(fs::path(KORVALITH_GAME_DIR) / "korvalith").string()},
                         {{"HOME", home.path().string()}, {"XDG_DATA_HOME", data.string()}},
                         (home.path() / "game.log").string());
  ASSERT_EQ(RunCommand({"xdotool", "search", "--sync", "--onlyvisible", "--name",
                        "^Korvalith($|  - )", "windowfocus", "--sync", "%1"},
                       [] {}),
            0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1'500));  // the title is up
  for (const auto& step : c.steps) {
    std::vector<std::string> argv = {"xdotool"};
    if (step.front() == "sleep") argv = {};
    argv.insert(argv.end(), step.begin(), step.end());
    ASSERT_EQ(RunCommand(argv, [] {}), 0) << argv.front() << " " << step.front();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_TRUE(game.Running()) << "the game ended before the signal";

  game.Signal(c.signal);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (game.Running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_FALSE(game.Running()) << "still running 10 s after the signal";
  EXPECT_TRUE(WIFEXITED(game.status()) && WEXITSTATUS(game.status()) == 0)
      << "ended by the signal itself, not in order";
  for (const auto& entry : fs::directory_iterator(data / "korvalith"))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
        << "left half-written: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(EveryState, QuitSignalTest, testing::ValuesIn(kCases));

const std::string kGame = (fs::path(KORVALITH_GAME_DIR) / "korvalith").string();

bool WindowShows() {
  return RunCommand(
             {"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Korvalith($|  - )"},
             [] {}) == 0;
}

bool EndsWithin10Seconds(BackgroundProgram& game) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (game.Running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !game.Running();
}

int ExitCode(const BackgroundProgram& game) {
  return WIFEXITED(game.status()) ? WEXITSTATUS(game.status()) : -WTERMSIG(game.status());
}

// A second TERM 1 ms after the first comes while the program ends: it still ends in order, and
// the replay's folder of data files goes with it.
TEST(QuitSignalTwiceTest, ASecondSignalDuringTheExitStillEndsInOrderAndLeavesNoFolder) {
  if (!VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
  const TempDir home;
  VirtualDisplay display(640, 480);
  const fs::path temp = home.path() / "tmp";
  fs::create_directory(temp);
  const std::map<std::string, std::string> environment = {
      {"HOME", home.path().string()},
      {"XDG_DATA_HOME", (home.path() / "data").string()},
      {"TMPDIR", temp.string()}};
  const std::string journal = (home.path() / "journal").string();
  {
    BackgroundProgram recording({kGame, "--record", journal}, environment,
                                (home.path() / "record.log").string());
    ASSERT_TRUE(WindowShows());
    // The journal keeps the close that the signal made: its replay ends by itself that long
    // after it began, so the session lasts longer than a replay takes to show its window.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    recording.Signal(SIGTERM);
    ASSERT_TRUE(EndsWithin10Seconds(recording));
  }
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    BackgroundProgram replay({kGame, "--replay", journal}, environment,
                             (home.path() / "replay.log").string());
    ASSERT_TRUE(WindowShows());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    replay.Signal(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    replay.Signal(SIGTERM);
    ASSERT_TRUE(EndsWithin10Seconds(replay));
    EXPECT_EQ(ExitCode(replay), 0);
    EXPECT_TRUE(fs::is_empty(temp)) << "the replay's folder was left";
  }
}

// The children of a process, from /proc.
std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<pid_t> children;
  for (pid_t child; in >> child;) children.push_back(child);
  return children;
}

// A fault found before the game's window shows a box that ends on TERM like the window, with
// status 1, and leaves no process of its own behind.
TEST(QuitSignalTwiceTest, TheBoxOfAFaultBeforeTheWindowEndsOnTheSignal) {
  if (!VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
  const TempDir home;
  VirtualDisplay display(640, 480);
  const fs::path data = home.path() / "data";
  fs::create_directories(data / "korvalith" / "bestmoves");  // a folder where the file belongs
  BackgroundProgram game({kGame},
                         {{"HOME", home.path().string()}, {"XDG_DATA_HOME", data.string()}},
                         (home.path() / "game.log").string());
  ASSERT_TRUE(WindowShows());
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::vector<pid_t> children = ChildrenOf(game.pid());
  game.Signal(SIGTERM);
  ASSERT_TRUE(EndsWithin10Seconds(game)) << "the box ignored the signal";
  EXPECT_EQ(ExitCode(game), 1);
  for (const pid_t child : children)
    EXPECT_NE(::kill(child, 0), 0) << "process " << child << " of the box outlived the game";
}

}  // namespace
