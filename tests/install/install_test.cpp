// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The install's files: the programs answer on the command line, and the desktop finds the
// entry, the icons, the licences and the manual pages where it looks for them.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/install/installed.h"

namespace fs = std::filesystem;

namespace {

TEST_F(Installed, ProgramsAnswerHelpVersionAndWrongOptions) {
  const struct {
    fs::path program;
    std::string arguments;
    int status;
    std::string says;
  } cases[] = {
      {game_, "--help", 0, "usage: korvalith [--record FILE | --replay FILE]"},
      {game_, "--version", 0, "korvalith " KORVALITH_VERSION "\n"},
      {game_, "--fullscreen", 2, "korvalith: unknown option --fullscreen\nusage:"},
      {game_, "--record", 2, "korvalith: --record needs a file name\nusage:"},
      {toolkit_, "--help", 0, "usage: korvalith-levels check"},
      {toolkit_, "--version", 0, "korvalith-levels " KORVALITH_VERSION "\n"},
      {toolkit_, "--bogus", 2, "korvalith-levels: unknown option --bogus\nusage:"},
  };
  for (const auto& c : cases) {
    const std::string command_line = "'" + c.program.string() + "' " + c.arguments;
    std::string output;
    EXPECT_EQ(RunTool({"sh", "-c", command_line + " 2>&1"}, &output), c.status) << command_line;
    EXPECT_NE(output.find(c.says), std::string::npos) << command_line << " said: " << output;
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

// The entry names the icon the theme holds at every size, and the window class of the game.
TEST_F(Installed, DesktopEntryNamesTheScalableIconAndTheWindowClass) {
  const std::string entry =
      ReadAll(prefix_ / "share/applications/io.github.korvalith.korvalith.desktop");
  EXPECT_NE(entry.find("\nIcon=korvalith\n"), std::string::npos) << entry;
  // SDL names the window's class after the program.
  EXPECT_NE(entry.find("\nStartupWMClass=" + game_.filename().string() + "\n"), std::string::npos)
      << entry;
  const std::string svg = ReadAll(prefix_ / "share/icons/hicolor/scalable/apps/korvalith.svg");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << "not an SVG file";
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos) << "not square";
}

// Every licence the copyright file names has its full text beside it. The install is upstream's:
// its copyright file is the REUSE one, its news its own, nothing of debian/.
TEST_F(Installed, LicencesOfTheCopyrightFileAreThere) {
  const fs::path docs = prefix_ / "share/doc/korvalith";
  const std::string copyright = ReadAll(docs / "copyright");
  EXPECT_EQ(copyright, ReadAll(fs::path(KORVALITH_SOURCE_DIR) / ".reuse/dep5"));
  EXPECT_TRUE(fs::exists(docs / "NEWS.gz"));
  EXPECT_FALSE(fs::exists(docs / "changelog.gz")) << "Debian's changelog is the package's";
  const struct {
    std::string licence, text;
  } cases[] = {
      {"GPL-3.0-or-later",
       "GNU GENERAL PUBLIC LICENSE\n                       Version 3, 29 June 2007"},
      {"CC-BY-SA-4.0", "Creative Commons Attribution-ShareAlike 4.0 International Public\nLicense"},
      {"CC0-1.0", "Creative Commons Legal Code\n\nCC0 1.0 Universal"},
  };
  std::set<std::string> named;
  for (size_t at = 0; (at = copyright.find("\nLicense: ", at)) != std::string::npos; ++at)
    named.insert(copyright.substr(at + 10, copyright.find('\n', at + 1) - at - 10));
  std::set<std::string> shipped;
  for (const auto& c : cases) {
    shipped.insert(c.licence);
    EXPECT_NE(ReadAll(docs / "LICENSES" / (c.licence + ".txt")).find(c.text), std::string::npos)
        << c.licence;
  }
  EXPECT_EQ(named, shipped) << "the copyright file names other licences than LICENSES/ holds";

  // Debian has no common copy of CC-BY-SA-4.0: the package's copyright file carries the whole
  // text.
  const std::string debian_copyright = ReadAll(fs::path(KORVALITH_SOURCE_DIR) / "debian/copyright");
  const std::string header = "\nLicense: CC-BY-SA-4.0\n ";
  size_t at = debian_copyright.find(header);
  ASSERT_NE(at, std::string::npos) << "no paragraph with the text of CC-BY-SA-4.0";
  std::string text;
  for (at += header.size() - 1; at < debian_copyright.size() && debian_copyright[at] == ' ';) {
    const size_t end = debian_copyright.find('\n', at);
    const std::string line = debian_copyright.substr(at + 1, end - at - 1);
    text += (line == "." ? "" : line) + "\n";
    at = end == std::string::npos ? end : end + 1;
  }
  EXPECT_EQ(text, ReadAll(docs / "LICENSES/CC-BY-SA-4.0.txt"));
}

// The uninstall takes every file of the install and the folders left empty, but the player's
// records with their folder and the prefix's standard folders.
TEST_F(Installed, UninstallLeavesOnlyTheRecordsAndTheStandardFolders) {
  const fs::path records = prefix_ / "share/korvalith/bestmoves";
  std::string manifest;
  for (const auto& entry : fs::recursive_directory_iterator(prefix_))
    if (!entry.is_directory()) manifest += entry.path().string() + "\n";
  const fs::path manifest_file = root_.path() / "install_manifest.txt";
  std::ofstream(manifest_file) << manifest;
  std::ofstream(records) << "1\r\n";
  ASSERT_EQ(RunTool({CMAKE_COMMAND, "-DMANIFEST=" + manifest_file.string(),
                     "-DTOOLKIT=bin/korvalith-levels", "-DSTAY=" KORVALITH_STANDARD_FOLDERS, "-P",
                     KORVALITH_UNINSTALL_SCRIPT}),
            0);

  std::set<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(prefix_))
    left.insert(fs::relative(entry.path(), prefix_).string());
  std::set<std::string> expected = {"share", "share/korvalith", "share/korvalith/bestmoves"};
  for (fs::path folder = "bin"; !folder.empty(); folder = folder.parent_path())
    expected.insert(folder.string());
  for (fs::path folder = KORVALITH_INSTALL_GAMEDIR; !folder.empty(); folder = folder.parent_path())
    expected.insert(folder.string());
  for (fs::path folder = "share/man"; !folder.empty(); folder = folder.parent_path())
    expected.insert(folder.string());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(ReadAll(records), "1\r\n");
}

}  // namespace
