// The real program's replays: each gets a data folder of its own that goes with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
