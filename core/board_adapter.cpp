// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/board_adapter.h"

#include "core/playfield.h"

// Board cells count from 0, while CellIndex counts from kFirstCell.
int BoardCell(const Start& s, int x, int y) { return CellIndex(s, x, y) - kFirstCell; }

std::pair<int, int> CornerOf(const Start& s, int cell) {
  return {kGridLeft + cell % s.Columns * kCellSize, kGridTop + cell / s.Columns * kCellSize};
}

Grid PositionGrid(const Start& s, int px, int py) {
  Grid grid(s.Columns, s.Rows);
  const int player = CellIndex(s, px, py);
  // Precedence per cell: a wall in either layer beats floor or target, a gem replaces that code,
  // and the figure's cell beats all of them. Gem and figure keep the cell's target flag.
  for (int p = kFirstCell; p <= LastCell(s); ++p) {
    const bool target = CodeAt(s.Terrain, p) == Cell::Target;
    int code = target ? Cell::Target : Cell::Floor;
    if (CodeAt(s.Terrain, p) == Cell::Wall || CodeAt(s.Objects, p) == Cell::Wall) code = Cell::Wall;
    if (CodeAt(s.Objects, p) == Cell::Gem) code = target ? Cell::GemOnTarget : Cell::Gem;
    if (p == player) code = target ? Cell::PlayerOnTarget : Cell::Player;
    grid.codes[static_cast<size_t>(p - kFirstCell)] = static_cast<uint8_t>(code);
  }
  return grid;
}
