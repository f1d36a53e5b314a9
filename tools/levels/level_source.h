// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The levels' source of truth: one plain-text file holding, for each level in order, its title,
// its optimal solution with the move and push counts, and its board.

#include <string>
#include <vector>

#include "solver/grid.h"

struct SourceLevel {
  std::string title;
  Grid grid;
  std::string solution;
  int moves = 0;
  int pushes = 0;
};

struct SourceReading {
  std::vector<SourceLevel> levels;
  std::vector<std::string> errors;
};

// Reads and places every level; missing fields or counts that disagree with the solution are
// errors.
SourceReading ReadLevelSource(const std::string& text);
