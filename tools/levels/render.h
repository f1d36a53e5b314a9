// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A level file drawn as the game shows it at the level's start, through the game's own drawing.

#include <filesystem>
#include <string>

#include "window/image.h"

// `bytes` is a level file; `floor_tile` 3, 4 or 5; the pictures come from `program_dir`/assets.
Image RenderLevel(const std::string& bytes, int floor_tile,
                  const std::filesystem::path& program_dir);

// The floor tile the game gives the level whose file is named "levelN"; 3 for other names. An N
// beyond an int is a std::runtime_error.
int FloorTileForFile(const std::filesystem::path& file);
