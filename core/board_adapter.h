// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one place where the game's two layers become the solver's board: every aid that reasons
// about positions (the hint, the deadlock marks, the mouse's paths) reads the level through it.

#include <utility>

#include "solver/grid.h"
#include "startup/start.h"

// The board's cell of the cell with corner (x, y) on the grid, and the corner of a board's cell.
int BoardCell(const Start& s, int x, int y);
std::pair<int, int> CornerOf(const Start& s, int cell);

// The position being played, with the figure at (px, py), as the solver reads a level.
Grid PositionGrid(const Start& s, int px, int py);
