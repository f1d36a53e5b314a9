// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Level files: where they are, how one is read into the two layers, and the counters of the
// level being played.

#include <filesystem>
#include <string>

#include "core/playfield.h"
#include "startup/start.h"

// The next level and its floor tile: 3, 4, 5, 3, ... for levels 1, 2, 3, 4, ...
void AdvanceLevel(Start& s);
// The floor tile after `tile`: the three floors take turns.
int NextFloorTile(int tile);
// The floor tile of level n when every level before it was played (2 for n = 0: none yet).
int FloorTileOfLevel(int n);

// Relative path of level n's file: inside "levels" when the program folder has one.
std::string LevelFilePath(const Start& s, int n);

// Reads the file of the current Level into Terrain (raw codes) and Objects (playing form).
// A missing or short file, or one without a player cell or a gem, is a FatalFileError.
void LoadLevel(Start& s);

struct LevelLayers {
  std::string terrain;  // raw codes
  std::string objects;  // playing form
};

// The layers of the level file `file`, named `path` in messages; faults as LoadLevel's.
LevelLayers ReadLevelFile(const std::filesystem::path& file, const std::string& path);

// The layers of a level file's first 235 bytes (more for a grid larger than the field); fewer
// bytes, or no player cell or no gem among them, are a FatalFileError naming `path`.
LevelLayers LevelFromBytes(const std::string& bytes, const std::string& path,
                           int columns = kColumns, int rows = kRows);

// Turns Terrain into its playing form once the level has been drawn from the raw codes.
void NormaliseTerrain(Start& s);
