// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A set of levels as the chooser shows it and the game plays it: the shipped forty, or a
// collection the player opened.

#include <filesystem>
#include <string>
#include <vector>

#include "solver/cells.h"

struct SetLevel {
  std::string title;
  int par = 0;          // moves of the set's move-optimal solution; 0 when it has none
  std::string terrain;  // the level file's bytes; empty when the level cannot be played
  int columns = kColumns, rows = kRows;  // its grid
  std::string fault;    // why it cannot be played, with its line in the collection
  std::string key;      // a collection's level: its board's, which its records are kept by
};

struct LevelSet {
  std::string name;              // shown on the chooser
  std::filesystem::path source;  // the collection's file; empty for the shipped set
  // Where a collection's records were kept by file, before they were kept by board.
  std::filesystem::path file_records_dir;
  std::vector<SetLevel> levels;  // level n at index n - 1
};
