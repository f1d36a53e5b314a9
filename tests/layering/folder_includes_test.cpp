// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder may use which: the platform layer knows nothing of the game, drawing knows
// nothing of the screens that use it, the solver knows nothing but itself, and the programs
// around the game (tools, benchmarks, fuzz targets, tests) are used by nobody in it. Every
// folder that holds code must have its place here. HACKING.md draws the picture and says why
// the crossings that remain are there.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/layering/folder_graph.h"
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

// Every folder of the tree that holds code, with the folders it may include from. SDL and X11
// are checked apart (sdl_only_in_window_test.cpp).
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

std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

// What crosses the line: folders that hold code but have no place in the table, and "path:line:
// text" for every include of a folder that the including one may not use.
std::vector<std::string> Crossings(const fs::path& root) {
  std::vector<std::string> found;
  for (const std::string& folder : CodeFolders(root)) {
    if (!kMayInclude.count(folder)) found.push_back(folder + "/ has no place in the table");
  }
  for (const FolderInclude& include : FolderIncludes(root)) {
    if (include.folder == "SDL" || include.folder == "X11") continue;
    const auto allowed = kMayInclude.find(FolderOf(include.path));
    if (allowed != kMayInclude.end() && !allowed->second.count(include.folder))
      found.push_back(include.where);
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(FolderIncludes, EachFolderUsesOnlyTheFoldersItMay) {
  const fs::path root = TreeToCheck();
  ASSERT_TRUE(fs::exists(root / "window" / "window.cpp")) << "source tree not found at " << root;
  for (const std::string& where : Crossings(root)) ADD_FAILURE() << where;
}

TEST(FolderIncludes, CheckReportsWhatCrossesTheLine) {
  const TempDir tree;
  tree.Write("window/up.cpp", "#include \"window/image.h\"\n#include \"core/game.h\"\n");
  tree.Write("window/angled.cpp", "#include <string>\n#include <core/game.h>\n");
  tree.Write("window/back.cpp", "#include \"../core/game.h\"\n");
  tree.Write("window/twice_back.cpp", "#include \"./../window/../core/game.h\"\n");
  tree.Write("window/util_user.cpp", "#  include \"util/strings.h\"\n");
  tree.Write("util/strings.h", "#pragma once\n");
  tree.Write("graphics/draw.h", "#include \"screens/screens.h\"\n#include <string>\n");
  tree.Write("screens/fine.cpp", "#include \"graphics/sprites.h\"\n#include \"solver/grid.h\"\n");
  tree.Write("solver/grid.cpp", "#include \"solver/grid.h\"\n#include \"core/game.h\"\n");
  tree.Write("solver/own.cpp", "#include \"grid.h\"\n#include <sys/mman.h>\n");
  tree.Write("solver/grid.h", "#pragma once\n");
  tree.Write("core/aid.cpp", "#include \"tools/levels/replay.h\"\n");
  tree.Write("core/game.h", "#pragma once\n");
  tree.Write("tools/levels/fine.cpp", "#include \"core/level.h\"\n#include \"tests/x.h\"\n");
  tree.Write("tests/core/fine.cpp", "#include \"tests/support/x.h\"\n#include \"bench/y.h\"\n");
  tree.Write("docs/notes.txt", "#include \"core/game.h\"\n");  // not code
  EXPECT_EQ(Crossings(tree.path()),
            (std::vector<std::string>{
                "core/aid.cpp:1: #include \"tools/levels/replay.h\"",
                "graphics/draw.h:1: #include \"screens/screens.h\"",
                "solver/grid.cpp:2: #include \"core/game.h\"",
                "tests/core/fine.cpp:2: #include \"bench/y.h\"",
                "tools/levels/fine.cpp:2: #include \"tests/x.h\"",
                "util/ has no place in the table", "window/angled.cpp:2: #include <core/game.h>",
                "window/back.cpp:1: #include \"../core/game.h\"",
                "window/twice_back.cpp:1: #include \"./../window/../core/game.h\"",
                "window/up.cpp:2: #include \"core/game.h\"",
                "window/util_user.cpp:1: #  include \"util/strings.h\""}));
}

}  // namespace
