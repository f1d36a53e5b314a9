// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/game_folders.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A program folder `bin/` in a temporary folder; the environment's folders lie beside it.
struct DataDirCase {
  std::string name;
  std::vector<std::string> files_beside_program;
  // The env lambda in the test rewrites an "@"-prefixed value to a path in the temporary folder;
  // std::nullopt becomes a null pointer, and any other value, such as "relative/data" or "", is
  // passed exactly as written.
  std::optional<std::string> xdg_data_home;  // relative to the temporary folder unless absolute
  std::optional<std::string> home;
  std::string expected;  // relative to the temporary folder
};

// Lets gtest print a failing parameter by its case name rather than dumping the struct's bytes.
void PrintTo(const DataDirCase& c, std::ostream* os) { *os << c.name; }

class PlayerDataDirectoryTest : public testing::TestWithParam<DataDirCase> {};

TEST_P(PlayerDataDirectoryTest, ChoosesTheFolderOfTheRecords) {
  const DataDirCase& c = GetParam();
  TempDir dir;
  // Each listed file is created under bin/ with the content "x", so only the file's presence can
  // matter to PlayerDataDirectory.
  for (const std::string& name : c.files_beside_program) dir.Write("bin/" + name, "x");
  // Needed when no files are listed, as in XdgDataHomeWhenSet, because otherwise nothing would
  // create bin/.
  fs::create_directories(dir.path() / "bin");
  // Example: "@xdg" becomes <temp>/xdg, while "" is returned unchanged so the empty-string case
  // really passes an empty string.
  auto env = [&](const std::optional<std::string>& value) -> std::optional<std::string> {
    if (!value || value->empty() || (*value)[0] != '@') return value;
    return (dir.path() / value->substr(1)).string();
  };
  // The strings must live in named variables so that the c_str() pointers stay valid for the whole
  // PlayerDataDirectory call.
  const auto xdg = env(c.xdg_data_home), home = env(c.home);
  EXPECT_EQ(PlayerDataDirectory(dir.path() / "bin", xdg ? xdg->c_str() : nullptr,
                                home ? home->c_str() : nullptr),
            dir.path() / c.expected);
}

// "@x" stands for the folder x inside the test's temporary folder.
INSTANTIATE_TEST_SUITE_P(
    Folders, PlayerDataDirectoryTest,
    testing::Values(
        DataDirCase{
            "PortableFolderKeepsItsRecords", {"bestmoves", "speed"}, "@xdg", "@home", "bin"},
        DataDirCase{"RecordFileAloneMakesItPortable", {"bestmoves"}, std::nullopt, "@home", "bin"},
        DataDirCase{"SettingsFileAloneDoesNot", {"speed"}, "@xdg", "@home", "xdg/korvalith"},
        DataDirCase{"XdgDataHomeWhenSet", {}, "@xdg", "@home", "xdg/korvalith"},
        DataDirCase{
            "HomeWhenXdgDataHomeUnset", {}, std::nullopt, "@home", "home/.local/share/korvalith"},
        DataDirCase{"HomeWhenXdgDataHomeEmpty", {}, "", "@home", "home/.local/share/korvalith"},
        DataDirCase{"HomeWhenXdgDataHomeRelative",
                    {},
                    "relative/data",
                    "@home",
                    "home/.local/share/korvalith"}),
    [](const auto& test) { return test.param.name; });

// Both null and empty variables must throw, even though the program folder itself, dir.path(), is
// a valid folder.
TEST(PlayerDataDirectory, WithoutXdgDataHomeAndHomeIsAnErrorNotTheProgramFolder) {
  TempDir dir;
  EXPECT_THROW(PlayerDataDirectory(dir.path(), nullptr, nullptr), std::runtime_error);
  EXPECT_THROW(PlayerDataDirectory(dir.path(), "", ""), std::runtime_error);
}

struct GameFilesCase {
  std::string name;
  std::vector<std::string> folders;  // made in the temporary folder
  std::string program_dir;
  std::string expected;  // "otherwise" when neither is found
};

void PrintTo(const GameFilesCase& c, std::ostream* os) { *os << c.name; }

class GameFilesDirectoryTest : public testing::TestWithParam<GameFilesCase> {};

// Each listed folder is created; the relative "../share/korvalith" is resolved from the program
// folder, so usr/bin leads to usr/share/korvalith.
TEST_P(GameFilesDirectoryTest, FindsTheLevelsAndPictures) {
  const GameFilesCase& c = GetParam();
  TempDir dir;
  for (const std::string& folder : c.folders) fs::create_directories(dir.path() / folder);
  // The fallback folder is never created, so a result of "otherwise" shows that neither candidate
  // was accepted.
  const fs::path otherwise = dir.path() / "otherwise";
  EXPECT_EQ(GameFilesDirectory(dir.path() / c.program_dir, "../share/korvalith", otherwise),
            dir.path() / c.expected);
}

// In the install case an assets folder alone in share is enough, and in the last case usr/share
// exists but has no korvalith folder beneath it.
INSTANTIATE_TEST_SUITE_P(
    Folders, GameFilesDirectoryTest,
    testing::Values(
        GameFilesCase{
            "BuildFolderHasThemBesideTheProgram", {"game/assets", "game/levels"}, "game", "game"},
        GameFilesCase{"InstallHasThemInShare",
                      {"usr/bin", "usr/share/korvalith/assets"},
                      "usr/bin",
                      "usr/share/korvalith"},
        GameFilesCase{"PicturesBesideTheProgramWinOverAnInstall",
                      {"usr/bin/assets", "usr/share/korvalith/assets"},
                      "usr/bin",
                      "usr/bin"},
        GameFilesCase{"NeitherGivesTheFallback", {"usr/bin", "usr/share"}, "usr/bin", "otherwise"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
