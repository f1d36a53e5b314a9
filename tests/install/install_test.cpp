// The game as installed: from a read-only prefix, it keeps the player's records in the player's
// data folder and writes nothing into the install. Waits are for conditions, generous, and
// never timed: the machine may be busy.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/level_text.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

int RunTool(const std::vector<std::string>& argv, std::string* output = nullptr) {
  return RunCommand(
      argv, [] {}, output, 120'000);
}

// An install into a temporary prefix, with a home folder for the player beside it.
class Installed : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(
        RunTool({CMAKE_COMMAND, "--install", KORVALITH_BUILD_DIR, "--prefix", prefix_.string()}),
        0);
  }

  void TearDown() override { RunTool({"chmod", "-R", "u+w", prefix_.string()}); }

  // What the installed program prints on both its outputs, and its exit status.
  int RunInstalled(const std::string& command_line, std::string& output) {
    return RunTool({"sh", "-c", (prefix_ / "bin").string() + "/" + command_line + " 2>&1"},
                   &output);
  }

  TempDir root_;
  const fs::path prefix_ = root_.path() / "usr";
  const fs::path home_ = root_.path() / "home";
  const fs::path data_home_ = root_.path() / "data";
};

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
  BackgroundProgram game({(prefix_ / "bin/korvalith").string()},
                         {{"HOME", home_.string()},
                          {"XDG_DATA_HOME", data_home_.string()},
                          {"XDG_CONFIG_HOME", (home_ / ".config").string()},
                          {"XDG_CACHE_HOME", (home_ / ".cache").string()}},
                         log);
  // The settings file is read as the title menu comes up.
  ASSERT_TRUE(WaitFor([&] { return fs::exists(records / "speed") || !game.Running(); }))
      << "no settings file in the player's data folder " << records;
  ASSERT_TRUE(game.Running()) << ReadAll(log);
  ASSERT_EQ(RunTool({"xdotool", "search", "--sync", "--name", "^Korvalith$", "windowfocus",
                     "--sync", "%1"}),
            0);

  // START GAME, the push, and Return on the record screen. A press SDL takes for the click that
  // focused, or a key pressed and released between two looks of the game, is lost: the round
  // is tried again. Each step is harmless where it comes too early or too late.
  const std::string solved = "1\r\n";
  auto record_saved = [&] { return ReadAll(records / "bestmoves").substr(0, 3) == solved; };
  const auto deadline = Clock::now() + std::chrono::seconds(120);
  while (!record_saved() && Clock::now() < deadline && game.Running()) {
    // 315, 283: the START GAME button.
    RunTool({"xdotool", "search", "--name", "^Korvalith$", "mousemove", "--window", "%1", "315",
             "283", "click", "1"});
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
  EXPECT_EQ(ReadAll(records / "solutions"), "R\r\n" + no_solutions) << "the record's one push";
  for (const auto& entry : fs::directory_iterator(records)) {
    EXPECT_TRUE((std::set<std::string>{"bestmoves", "speed", "solutions", "bestmoves.lock",
                                       "speed.lock"}
                     .count(entry.path().filename())))
        << "left in the data folder: " << entry.path();
  }
  EXPECT_EQ(Snapshot(prefix_), installed) << "the game wrote into its install";
}

TEST_F(Installed, ProgramsAnswerHelpVersionAndWrongOptions) {
  const struct {
    std::string command_line;
    int status;
    std::string says;
  } cases[] = {
      {"korvalith --help", 0, "usage: korvalith [--record FILE | --replay FILE]"},
      {"korvalith --version", 0, "korvalith " KORVALITH_VERSION "\n"},
      {"korvalith --fullscreen", 2, "korvalith: unknown option --fullscreen\nusage:"},
      {"korvalith --record", 2, "korvalith: --record needs a file name\nusage:"},
      {"korvalith-levels --help", 0, "usage: korvalith-levels check"},
      {"korvalith-levels --version", 0, "korvalith-levels " KORVALITH_VERSION "\n"},
  };
  for (const auto& c : cases) {
    std::string output;
    EXPECT_EQ(RunInstalled(c.command_line, output), c.status) << c.command_line;
    EXPECT_NE(output.find(c.says), std::string::npos) << c.command_line << " said: " << output;
  }
}

// The icon theme takes an icon's size from its folder's name.
TEST_F(Installed, IconsHaveTheSizeTheirFolderNames) {
  for (int size : {16, 32, 48, 256}) {
    const std::string side = std::to_string(size);
    const std::string png =
        ReadAll(prefix_ / "share/icons/hicolor" / (side + "x" + side) / "apps/korvalith.png");
    ASSERT_GE(png.size(), 24u) << side;
    auto number = [&](size_t at) {  // the PNG header's big-endian width and height
      return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
             uint8_t(png[at + 3]);
    };
    EXPECT_EQ(number(16), size);
    EXPECT_EQ(number(20), size);
  }
}

TEST_F(Installed, DesktopEntryAndMetainfoPassTheirValidators) {
  const fs::path share = prefix_ / "share";
  const std::vector<std::vector<std::string>> validations = {
      {"desktop-file-validate", share / "applications/io.github.korvalith.korvalith.desktop"},
      {"appstreamcli", "validate", "--no-net",
       share / "metainfo/io.github.korvalith.korvalith.metainfo.xml"},
  };
  for (const auto& argv : validations) {
    std::string output;
    const int status = RunTool(argv, &output);
    if (status == -1) GTEST_SKIP() << argv[0] << " is not installed";
    EXPECT_EQ(status, 0) << argv[0] << ": " << output;
  }
}

}  // namespace
