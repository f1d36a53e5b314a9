// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Only the window layer may talk to SDL: the game above it runs unchanged on the headless
// backend. A window header that includes SDL would bring it into every file that uses it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

bool IncludesSdl(const std::string& line) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"](SDL2/)?SDL[^/]*\.h[>"])");
  return std::regex_search(line, include);
}

// "path:line: text" for every SDL include in the game's source files that may not have one.
std::vector<std::string> ForbiddenSdlIncludes(const fs::path& root) {
  std::vector<std::string> found;
  auto scan = [&](const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      if (IncludesSdl(line))
        found.push_back(fs::relative(file, root).string() + ":" + std::to_string(n) + ": " + line);
  };
  for (const char* layer : {"startup", "core", "graphics", "screens", "window"}) {
    if (!fs::exists(root / layer)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
      const fs::path& p = entry.path();
      const bool source = p.extension() == ".cpp" || p.extension() == ".h";
      const bool allowed = std::string(layer) == "window" && p.extension() == ".cpp";
      if (entry.is_regular_file() && source && !allowed) scan(p);
    }
  }
  return found;
}

TEST(SdlIncludes, OnlyTheWindowLayersSourceFilesHaveThem) {
  const fs::path root = KORVALITH_SOURCE_DIR;
  ASSERT_TRUE(fs::exists(root / "window" / "window.cpp")) << "source tree not found at " << root;
  for (const std::string& where : ForbiddenSdlIncludes(root)) ADD_FAILURE() << where;
}

TEST(SdlIncludes, CheckFindsTheFormsAnIncludeCanTake) {
  struct Case {
    const char* line;
    bool sdl;
  };
  const Case cases[] = {
      {"#include <SDL.h>", true},
      {"#include \"SDL_image.h\"", true},
      {"  #  include <SDL2/SDL_ttf.h>", true},
      {"#include<SDL_keycode.h>", true},
      {"#include \"window/sdl_backend.h\"", false},
      {"#include <string>", false},
      {"// Talks to SDL.h only through the backend", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IncludesSdl(c.line), c.sdl) << c.line;
}

TEST(SdlIncludes, CheckReportsFilesOutsideTheWindowLayersSources) {
  const TempDir tree;
  tree.Write("core/sneaky.cpp", "#include <cstdio>\n#include <SDL.h>\n");
  tree.Write("window/fine.cpp", "#include <SDL.h>\n");
  tree.Write("window/leaky.h", "#include \"SDL_video.h\"\n");
  EXPECT_EQ(ForbiddenSdlIncludes(tree.path()),
            (std::vector<std::string>{"core/sneaky.cpp:2: #include <SDL.h>",
                                      "window/leaky.h:1: #include \"SDL_video.h\""}));
}

}  // namespace
