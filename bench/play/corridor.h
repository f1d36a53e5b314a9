// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A program folder whose only level is a long corridor to walk in, with a gem that can never
// be placed so the level never ends; the shipped pictures are linked in.

#include <filesystem>
#include <fstream>
#include <string>

#include "core/playfield.h"

// The player starts in the corridor's first of 16 cells; `delay` and `pixels` are the speed.
inline std::filesystem::path MakeCorridorProgramDir(const std::filesystem::path& dir, int delay,
                                                    int pixels) {
  namespace fs = std::filesystem;
  fs::remove_all(dir);
  fs::create_directories(dir / "levels");
  fs::create_directory_symlink(fs::path(KORVALITH_GAME_DIR) / "assets", dir / "assets");
  std::string level(kLevelBytes, static_cast<char>(Cell::Wall));
  for (int c = 1; c <= 16; ++c) level[static_cast<size_t>(kFirstCell - 1 + 18 + c)] = Cell::Floor;
  level[static_cast<size_t>(kFirstCell - 1 + 18 + 1)] = Cell::Player;
  level[static_cast<size_t>(kFirstCell - 1 + 36 + 1)] = Cell::Gem;  // walled in
  level[static_cast<size_t>(kFirstCell - 1 + 36 + 2)] = Cell::Target;
  std::ofstream(dir / "levels" / "level1", std::ios::binary) << level;
  std::ofstream(dir / "speed", std::ios::binary) << delay << "\r\n" << pixels << "\r\n";
  return dir;
}
