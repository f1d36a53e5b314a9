// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An install of this build folder into a temporary prefix, with a home folder for the player
// beside it, for the tests of the installed game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline int RunTool(const std::vector<std::string>& argv, std::string* output = nullptr) {
  return RunCommand(
      argv, [] {}, output, 120'000);
}

class Installed : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(
        RunTool({CMAKE_COMMAND, "--install", KORVALITH_BUILD_DIR, "--prefix", prefix_.string()}),
        0);
  }

  void TearDown() override { RunTool({"chmod", "-R", "u+w", prefix_.string()}); }

  TempDir root_;
  const std::filesystem::path prefix_ = root_.path() / "usr";
  // The game where the build installs it (bin, or games for Debian); its toolkit is in bin.
  const std::filesystem::path game_ = prefix_ / KORVALITH_INSTALL_GAMEDIR / "korvalith";
  const std::filesystem::path toolkit_ = prefix_ / "bin/korvalith-levels";
  const std::filesystem::path home_ = root_.path() / "home";
  const std::filesystem::path data_home_ = root_.path() / "data";
};
