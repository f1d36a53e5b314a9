// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Only the window layer may talk to SDL and X11: the game above it runs unchanged on the
// headless backend. A window header that includes them would bring them into every file that
// uses it. The picture generator draws with SDL, and a few programs around the game test or
// measure the platform itself; each is named here with its reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/layering/folder_graph.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kPlatformPrograms = {
    "tests/assets/png_picture.cpp",             // reads the goldens' PNG files with SDL_image
    "tests/window/sdl_layout_test.cpp",         // the SDL backend's key table against SDL's
    "tests/smoke/sdl_window_display_test.cpp",  // drives the real window and its clipboard
    "bench/window/minimal_window.cpp",          // the least SDL program, beside the game
    "bench/window/close_window.cpp",            // the desktop's close button, through X11
};

bool MayUseThePlatform(const std::string& path) {
  const bool window_source = path.rfind("window/", 0) == 0 && path.ends_with(".cpp");
  return window_source || path.rfind("tools/pictures/", 0) == 0 || kPlatformPrograms.count(path);
}

// "path:line: text" for every SDL or X11 include in a file that may not have one.
std::vector<std::string> ForbiddenPlatformIncludes(const fs::path& root) {
  std::vector<std::string> found;
  for (const FolderInclude& include : FolderIncludes(root)) {
    if ((include.folder == "SDL" || include.folder == "X11") && !MayUseThePlatform(include.path))
      found.push_back(include.where);
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(SdlIncludes, OnlyTheWindowLayersSourceFilesHaveThem) {
  const fs::path root = TreeToCheck();
  ASSERT_TRUE(fs::exists(root / "window" / "window.cpp")) << "source tree not found at " << root;
  for (const std::string& where : ForbiddenPlatformIncludes(root)) ADD_FAILURE() << where;
}

TEST(SdlIncludes, CheckFindsTheFormsAnIncludeCanTakeInEveryFolder) {
  const TempDir tree;
  tree.Write("core/a.cpp", "#include <SDL.h>\n");
  tree.Write("solver/b.cpp", "#include \"SDL_image.h\"\n");
  tree.Write("graphics/c.h", "  #  include <SDL2/SDL_ttf.h>\n");
  tree.Write("fuzz/d.cpp", "#include<SDL_keycode.h>\n");
  tree.Write("tools/levels/e.cpp", "#include <X11/Xlib.h>\n");
  tree.Write("tests/core/f.cpp", "#include <SDL_events.h>\n");
  tree.Write("core/fine.cpp",
             "#include \"window/sdl_backend.h\"\n#include <string>\n"
             "// Talks to SDL.h only through the backend\n");
  EXPECT_EQ(
      ForbiddenPlatformIncludes(tree.path()),
      (std::vector<std::string>{
          "core/a.cpp:1: #include <SDL.h>", "fuzz/d.cpp:1: #include<SDL_keycode.h>",
          "graphics/c.h:1: #  include <SDL2/SDL_ttf.h>", "solver/b.cpp:1: #include \"SDL_image.h\"",
          "tests/core/f.cpp:1: #include <SDL_events.h>",
          "tools/levels/e.cpp:1: #include <X11/Xlib.h>"}));
}

TEST(SdlIncludes, CheckLeavesTheWindowsSourcesAndThePicturesAlone) {
  const TempDir tree;
  tree.Write("window/fine.cpp", "#include <SDL.h>\n#include <X11/Xlib.h>\n");
  tree.Write("window/leaky.h", "#include \"SDL_video.h\"\n");
  tree.Write("tools/pictures/canvas.cpp", "#include <SDL_image.h>\n");
  tree.Write("bench/window/minimal_window.cpp", "#include <SDL.h>\n");
  tree.Write("bench/window/other.cpp", "#include <SDL.h>\n");
  EXPECT_EQ(ForbiddenPlatformIncludes(tree.path()),
            (std::vector<std::string>{"bench/window/other.cpp:1: #include <SDL.h>",
                                      "window/leaky.h:1: #include \"SDL_video.h\""}));
}

}  // namespace
