// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder may use which: the platform layer knows nothing of the game, drawing knows
// nothing of the screens that use it, the solver knows nothing but itself, and the programs
// around the game (tools, benchmarks, fuzz targets, tests) are used by nobody in it.
// HACKING.md draws the picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kGameAndSolver = {"startup", "core",   "graphics",
                                              "screens", "window", "solver"};

std::set<std::string> GameAndSolverWith(std::initializer_list<std::string> more) {
  std::set<std::string> allowed = kGameAndSolver;
  allowed.insert(more);
  return allowed;
}

// Every folder of the tree that holds code, with the folders it may include from.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"solver", {"solver"}},
    {"window", {"window"}},
    {"graphics", {"graphics", "core", "startup", "window", "solver"}},
    {"screens", {"screens", "graphics", "core", "startup", "window", "solver"}},
    {"core", {"core", "graphics", "screens", "startup", "window", "solver"}},
    {"startup", {"startup", "core", "screens", "window", "solver"}},
    {"tools", GameAndSolverWith({"tools"})},
    {"bench", GameAndSolverWith({"tools", "bench"})},
    {"fuzz", GameAndSolverWith({"tools", "fuzz"})},
    {"tests", GameAndSolverWith({"tools", "tests"})},
};

// "path:line: text" for every include of a game folder that its folder may not use.
std::vector<std::string> ForbiddenIncludes(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s*"(\w+)/)");
  std::vector<std::string> found;
  for (const auto& [folder, allowed] : kMayInclude) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      std::ifstream in(entry.path());
      std::string line;
      std::smatch m;
      for (int n = 1; std::getline(in, line); ++n)
        if (std::regex_search(line, m, include) && kMayInclude.count(m[1]) && !allowed.count(m[1]))
          found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(n) +
                          ": " + line);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(FolderIncludes, EachFolderUsesOnlyTheFoldersItMay) {
  const fs::path root = KORVALITH_SOURCE_DIR;
  ASSERT_TRUE(fs::exists(root / "window" / "window.cpp")) << "source tree not found at " << root;
  for (const std::string& where : ForbiddenIncludes(root)) ADD_FAILURE() << where;
}

TEST(FolderIncludes, CheckReportsWhatCrossesTheLine) {
  const TempDir tree;
  tree.Write("window/up.cpp", "#include \"window/image.h\"\n#include \"core/game.h\"\n");
  tree.Write("graphics/draw.h", "#include \"screens/screens.h\"\n#include <string>\n");
  tree.Write("screens/fine.cpp", "#include \"graphics/sprites.h\"\n#include \"solver/grid.h\"\n");
  tree.Write("solver/grid.cpp", "#include \"solver/grid.h\"\n#include \"core/game.h\"\n");
  tree.Write("core/aid.cpp", "#include \"tools/levels/replay.h\"\n");
  tree.Write("tools/levels/fine.cpp", "#include \"core/level.h\"\n#include \"tests/x.h\"\n");
  tree.Write("tests/core/fine.cpp", "#include \"tests/support/x.h\"\n#include \"bench/y.h\"\n");
  EXPECT_EQ(ForbiddenIncludes(tree.path()),
            (std::vector<std::string>{"core/aid.cpp:1: #include \"tools/levels/replay.h\"",
                                      "graphics/draw.h:1: #include \"screens/screens.h\"",
                                      "solver/grid.cpp:2: #include \"core/game.h\"",
                                      "tests/core/fine.cpp:2: #include \"bench/y.h\"",
                                      "tools/levels/fine.cpp:2: #include \"tests/x.h\"",
                                      "window/up.cpp:2: #include \"core/game.h\""}));
}

}  // namespace
