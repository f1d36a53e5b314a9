// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The playfield's two layers, Terrain and Objects, and the five operations that read and change
// them. Cells are named by the pixel corner of their 32x32 square on the surface; a level larger
// than the field names them alike on a surface as large as its grid, which the field view
// (core/field_view.h) maps onto the field.

#include <cstdint>

#include "solver/cells.h"
#include "startup/start.h"

namespace Sprite {
inline constexpr int Empty = 0;
inline constexpr int WallTile = 1;
inline constexpr int TargetMark = 2;
inline constexpr int GemTile = 45;
inline constexpr int StandingPlayer = 13;
inline constexpr int FinaleTile = 62;
}  // namespace Sprite

inline constexpr int kCellSize = 32;
inline constexpr int kGridLeft = kCellSize;  // inside the frame, one cell wide
inline constexpr int kGridTop = kCellSize;
inline constexpr int kGridRight = kGridLeft + (kColumns - 1) * kCellSize;  // the last column's
inline constexpr int kGridBottom = kGridTop + (kRows - 1) * kCellSize;     // and row's corner
// The field's last pixel column and row, where screens drawn over the level end.
inline constexpr int kFieldRight = kGridRight + kCellSize - 1;
inline constexpr int kFieldBottom = kGridBottom + kCellSize - 1;

// Whether (x, y) lies between the corners of the level grid's first and last cells: the corner
// of any of its cells does.
bool InGrid(const Start& s, int x, int y);

// Position (from 1) of the cell with corner (x, y) in the layers, and of the grid's last cell.
int32_t CellIndex(const Start& s, int x, int y);
int LastCell(const Start& s);

// Code of the cell at (x, y), or -1 outside the grid.
int16_t ObjectAt(const Start& s, int x, int y);
int16_t TerrainAt(const Start& s, int x, int y);

// Moves the object at (x1, y1) to (x2, y2) and frees its old cell. Callers pass grid cells.
void MoveObject(Start& s, int x1, int y1, int x2, int y2);

// How many gems stand on targets.
int GemsOnTargets(const Start& s);

// Sprite of the cell's background: the wall, the target mark or the given floor tile.
int16_t NrErmitteln(const Start& s, int x, int y, int floor);

// Code at position p (from 1) of a layer.
inline int CodeAt(const std::string& layer, int p) {
  return static_cast<unsigned char>(layer[static_cast<size_t>(p - 1)]);
}
