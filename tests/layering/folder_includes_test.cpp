// Which folder may use which: the platform layer knows nothing of the game, and drawing knows
// nothing of the screens that use it. HACKING.md draws the picture.

#include <gtest/gtest.h>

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

const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"window", {"window"}},
    {"graphics", {"graphics", "core", "startup", "window"}},
    {"screens", {"screens", "graphics", "core", "startup", "window"}},
    {"core", {"core", "graphics", "screens", "startup", "window"}},
    {"startup", {"startup", "core", "screens", "window"}},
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
  tree.Write("screens/fine.cpp", "#include \"graphics/sprites.h\"\n#include \"tests/x.h\"\n");
  EXPECT_EQ(ForbiddenIncludes(tree.path()),
            (std::vector<std::string>{"graphics/draw.h:1: #include \"screens/screens.h\"",
                                      "window/up.cpp:2: #include \"core/game.h\""}));
}

}  // namespace
