// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plays a solution through the game's own move rules, on a level file as the game loads it.

#include <filesystem>
#include <string>

struct ReplayResult {
  bool solved = false;  // every gem on a target after the last move, and not before
  int moves = 0;        // moves made before stopping
  std::string error;    // why the replay stopped early or failed
};

// Level `number` read from `program_dir` (or its "levels" folder), as the game reads it.
ReplayResult ReplayLevel(const std::filesystem::path& program_dir, int number,
                         const std::string& solution);

// The level file `file` (named `path` in messages), wherever it lies.
ReplayResult ReplayLevelFile(const std::filesystem::path& file, const std::string& path,
                             const std::string& solution);
