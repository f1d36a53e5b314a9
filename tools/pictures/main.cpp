// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korvalith-pictures OUT_DIR [--preview DIR]
// Draws every picture of the game into OUT_DIR (the repo's assets/); with --preview also the
// contact sheet and mock-ups of the screens, which are for looking at, not for shipping.
// `cmake --build --preset check --target pictures` redraws assets/ and writes the previews
// into the build folder's preview/.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tools/pictures/pictures.h"
#include "tools/pictures/preview.h"
#include "tools/pictures/sprites.h"

namespace {
int Run(const std::filesystem::path& out, const std::filesystem::path& preview) {
  std::filesystem::create_directories(out);
  auto save = [&](const Canvas& picture, const std::string& name) {
    picture.SavePng((out / name).string());
  };
  const Canvas sheet = SpriteSheet();
  const Canvas frame = Frame();
  save(sheet, "sprites.png");
  for (const int cell : {24, 16, 12, 8})
    save(SpriteSheetAt(sheet, cell), "sprites-" + std::to_string(cell) + ".png");
  save(frame, "frame.png");
  save(Title(), "title.png");
  for (int i = 0; i < 4; ++i) {
    save(MenuButton(i, false), "button-" + std::to_string(i) + ".png");
    save(MenuButton(i, true), "button-" + std::to_string(i) + "-lit.png");
  }
  save(PasswordPrompt(), "password-prompt.png");
  save(WrongPassword(), "wrong-password.png");
  save(OkButton(), "ok-button.png");
  save(SmallIcon(Icon::kMinimize), "icon-minimize.png");
  save(SmallIcon(Icon::kQuit), "icon-quit.png");
  save(SmallIcon(Icon::kHelp), "icon-help.png");
  WindowIcon(16).SavePng((out / "window-icon.png").string(), true);
  for (int size : {32, 48, 256})
    WindowIcon(size).SavePng((out / ("window-icon-" + std::to_string(size) + ".png")).string(),
                             true);

  if (!preview.empty()) {
    std::filesystem::create_directories(preview);
    ContactSheet(sheet, 3).SavePng((preview / "contact-sheet.png").string());
    MenuMockup(frame).SavePng((preview / "menu.png").string());
    PasswordMockup(frame).SavePng((preview / "password.png").string());
    for (int floor : {3, 4, 5})
      LevelMockup(frame, sheet, floor)
          .SavePng((preview / ("level-floor-" + std::to_string(floor) + ".png")).string());
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--preview")) {
    std::fprintf(stderr, "usage: korvalith-pictures OUT_DIR [--preview DIR]\n");
    return 2;
  }
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "cannot start the font renderer: %s\n", TTF_GetError());
    return 1;
  }
  try {
    const int result = Run(argv[1], argc == 4 ? argv[3] : "");
    TTF_Quit();
    return result;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvalith-pictures: %s\n", e.what());
    return 1;
  }
}
