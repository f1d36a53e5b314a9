// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/room.h"

// Room cells are numbered in grid order, so grid_cell ascends and cells outside keep -1; `inside`
// needs one entry per grid cell.
Room::Room(const Grid& grid, const std::vector<bool>& inside)
    : columns(grid.columns), room_cell(static_cast<size_t>(grid.cells()), -1) {
  for (int i = 0; i < grid.cells(); ++i) {
    if (!inside[static_cast<size_t>(i)]) continue;
    room_cell[static_cast<size_t>(i)] = n++;
    grid_cell.push_back(i);
  }
  next.resize(static_cast<size_t>(n));
  target.resize(static_cast<size_t>(n));
  // Runs only after every cell is numbered, because a neighbour later in grid order has no room
  // number until then. Outside neighbours become -1.
  for (int c = 0; c < n; ++c) {
    const int cell = grid_cell[static_cast<size_t>(c)];
    for (int d = 0; d < 4; ++d) {
      const int g = Neighbour(grid, cell, d);
      next[static_cast<size_t>(c)][static_cast<size_t>(d)] =
          g < 0 ? -1 : room_cell[static_cast<size_t>(g)];
    }
    if (IsTarget(grid.codes[static_cast<size_t>(cell)])) {
      target[static_cast<size_t>(c)] = true;
      // Added as c ascends, so targets stay in ascending order.
      targets.push_back(c);
    }
  }
}
