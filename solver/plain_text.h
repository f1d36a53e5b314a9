// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The common plain-text form of levels: # wall, @ player, + player on target, $ gem, * gem on
// target, . target, space - _ floor; run-length counts (4#), rows joined by |; ; and :: comment
// lines; blank lines between levels. A line whose first symbol, after floor and counts, is # is
// a board row. A byte-order mark before the first line is skipped.
//
// Lines before the first board belong to the collection, but for a paragraph that touches the
// board. A board's "Title:", "Author:" and "Comment:" lines follow it; a level source puts its
// fields right above the board instead, and a lone text line right above a board names it when
// no "Title:" does. A paragraph parted by blank lines from both boards is the upper one's.

#include <map>
#include <string>
#include <vector>

#include "solver/grid.h"

struct TextLevel {
  int line = 0;  // where the board begins, counted from 1
  std::string title;
  std::map<std::string, std::string> fields;  // its "Key: value" lines, above or below it
  std::vector<std::string> rows;              // run-lengths expanded, | split
  std::vector<std::string> errors;            // of its rows: "line N, column M: ..."
};

struct TextReading {
  std::string title;  // the collection's: its "Title:", else its first line; may be empty
  std::vector<TextLevel> levels;
  std::vector<std::string> errors;  // of the whole text: too large, no levels
};

// Bounds what reading a text can cost. A level of the full field takes about 250 bytes.
inline constexpr size_t kMostTextBytes = 1 << 20;

TextReading ReadPlainText(const std::string& text);

struct Placement {
  Grid grid;
  int left = 0, top = 0;  // the field's cell of the board's first row and column
  std::string error;      // empty when the board was placed
};

// Centres a board of up to 18 x 12 cells in the 18 x 12 field; a larger one, up to 64 x 48, gets
// a grid of its own size. Cells around the room become wall.
Placement PlaceInGrid(const std::vector<std::string>& rows);

// PlaceInGrid for a level file of the shipped set's form, which holds the 18 x 12 field only.
Placement PlaceInField(const std::vector<std::string>& rows);

// The board of a grid as text rows, cut to the room and its walls.
std::vector<std::string> BoardRows(const Grid& grid);

// Why a board cannot be played: the placement's error, else no gems, more gems than targets,
// every gem home already, or a gem that no push can ever bring to a target. Empty when none.
std::string Refusal(const Placement& placed);
