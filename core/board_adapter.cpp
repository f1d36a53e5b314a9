// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/board_adapter.h"

#include "core/playfield.h"

int BoardCell(int x, int y) { return CellIndex(x, y) - kFirstCell; }

std::pair<int, int> CornerOf(int cell) {
  return {kGridLeft + cell % kColumns * kCellSize, kGridTop + cell / kColumns * kCellSize};
}

Grid PositionGrid(const Start& s, int px, int py) {
  Grid grid;
  const int player = CellIndex(px, py);
  for (int p = kFirstCell; p <= kLastCell; ++p) {
    const bool target = CodeAt(s.Terrain, p) == Cell::Target;
    int code = target ? Cell::Target : Cell::Floor;
    if (CodeAt(s.Terrain, p) == Cell::Wall || CodeAt(s.Objects, p) == Cell::Wall) code = Cell::Wall;
    if (CodeAt(s.Objects, p) == Cell::Gem) code = target ? Cell::GemOnTarget : Cell::Gem;
    if (p == player) code = target ? Cell::PlayerOnTarget : Cell::Player;
    grid.codes[static_cast<size_t>(p - kFirstCell)] = static_cast<uint8_t>(code);
  }
  return grid;
}
