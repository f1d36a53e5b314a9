// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room boiled down to the cells the figure can ever stand on, numbered 0..n-1: the solver's
// search and the push graph both work on it.

#include <array>
#include <cstdint>
#include <vector>

#include "solver/grid.h"

inline constexpr int kFar = 1 << 20;  // no way there
inline constexpr uint16_t kNoWay = 0xFFFF;

struct Room {
  Room() = default;
  // The cells of `inside`, numbered in grid order.
  Room(const Grid& grid, const std::vector<bool>& inside);

  int n = 0;
  int columns = kColumns;                // of the grid, to tell a cell's column and row
  std::vector<int> grid_cell;            // room cell -> grid cell
  std::vector<int> room_cell;            // grid cell -> room cell, -1 outside
  std::vector<std::array<int, 4>> next;  // room neighbours in Neighbour's order, -1 if none
  std::vector<bool> target;
  std::vector<int> targets;  // the room cells that are targets, ascending
};
