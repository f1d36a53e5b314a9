// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The common plain-text form of levels: # wall, @ player, + player on target, $ gem, * gem on
// target, . target, space - _ floor; run-length counts (4#), rows joined by |; a title line
// before each board; ; and :: comment lines; blank lines between levels. A line whose first
// symbol, after floor and counts, is # is a board row.

#include <map>
#include <string>
#include <vector>

#include "solver/grid.h"

struct TextLevel {
  int line = 0;  // where the board begins, counted from 1
  std::string title;
  std::map<std::string, std::string> fields;  // "Key: value" lines before the board
  std::vector<std::string> rows;              // run-lengths expanded, | split
  std::vector<std::string> errors;            // of its rows: "line N, column M: ..."
};

struct TextReading {
  std::vector<TextLevel> levels;
  std::vector<std::string> errors;  // of the whole text: too large, no levels
};

// Bounds what reading a text can cost. A level of the full field takes about 250 bytes.
inline constexpr size_t kMostTextBytes = 1 << 20;

TextReading ReadPlainText(const std::string& text);

struct Placement {
  Grid grid;
  std::string error;  // empty when the board was placed
};

// Centres the board in the 18 x 12 field. Cells around the room become wall.
Placement PlaceInGrid(const std::vector<std::string>& rows);

// The board of a grid as text rows, cut to the room and its walls.
std::vector<std::string> BoardRows(const Grid& grid);
