// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/playfield.h"

#include <cmath>

namespace {

// Layer positions count from 1, as CodeAt reads them, so p - 1 is the string index.
void SetCode(std::string& layer, int p, int code) {
  layer[static_cast<size_t>(p - 1)] = static_cast<char>(code);
}

}  // namespace

bool InGrid(const Start& s, int x, int y) {
  return x >= kGridLeft && x <= kGridLeft + (s.Columns - 1) * kCellSize && y >= kGridTop &&
         y <= kGridTop + (s.Rows - 1) * kCellSize;
}

int32_t CellIndex(const Start& s, int x, int y) {
  // Real division, then the nearest integer with ties to even: off-corner positions round the
  // way the old arithmetic did.
  constexpr double kCell = kCellSize;
  // With kGridLeft and kGridTop one cell in, the grid's first corner (32, 32) on a 20-column level
  // gives 1 * 20 + 1 - 20 = 1 past kFirstCell - 1, so kFirstCell; the next corner to the right
  // gives kFirstCell + 1.
  const double index = (kFirstCell - 1) + ((y / kCell * s.Columns + x / kCell) - s.Columns);
  return static_cast<int32_t>(std::nearbyint(index));
}

int LastCell(const Start& s) { return kFirstCell - 1 + s.Columns * s.Rows; }

int16_t ObjectAt(const Start& s, int x, int y) {
  // Only the bounds are checked; a point inside them but off a corner reads the cell its index
  // rounds to.
  if (!InGrid(s, x, y)) return -1;
  return static_cast<int16_t>(CodeAt(s.Objects, CellIndex(s, x, y)));
}

int16_t TerrainAt(const Start& s, int x, int y) {
  if (!InGrid(s, x, y)) return -1;
  return static_cast<int16_t>(CodeAt(s.Terrain, CellIndex(s, x, y)));
}

void MoveObject(Start& s, int x1, int y1, int x2, int y2) {
  const int code = CodeAt(s.Objects, CellIndex(s, x1, y1));
  SetCode(s.Objects, CellIndex(s, x2, y2), code);
  SetCode(s.Objects, CellIndex(s, x1, y1), Cell::Free);
}

int GemsOnTargets(const Start& s) {
  int placed = 0;
  // Each cell with a target under a gem adds the comparison's true, counted as 1.
  for (int p = kFirstCell; p <= LastCell(s); ++p)
    placed += CodeAt(s.Terrain, p) == Cell::Target && CodeAt(s.Objects, p) == Cell::Gem;
  return placed;
}

// Wall and target terrain take their fixed sprites; any other terrain gets `floor` unchanged.
int16_t NrErmitteln(const Start& s, int x, int y, int floor) {
  const int t = CodeAt(s.Terrain, CellIndex(s, x, y));
  if (t == Cell::Wall) return Sprite::WallTile;
  if (t == Cell::Target) return Sprite::TargetMark;
  return static_cast<int16_t>(floor);
}
