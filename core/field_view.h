// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the level's cells lie on the field. The game names a cell by the corner of its 32x32
// square on a grid as large as the level; the field shows that grid at the largest cell size
// that fits its 18 x 12 cells of 32, centred. For a level of the field's size the view is the
// identity.

#include <utility>

#include "core/playfield.h"

struct FieldView {
  int cell = kCellSize;  // pixels of a cell on the screen
  int left = kGridLeft, top = kGridTop;

  // The screen position of a point of the level's grid, cells or the figure between them.
  int X(int x) const { return left + (x - kGridLeft) * cell / kCellSize; }
  int Y(int y) const { return top + (y - kGridTop) * cell / kCellSize; }

  // The corner, on the level's grid, of the cell under the screen's pixel (x, y), whether a
  // cell of the level lies there or not.
  std::pair<int, int> CellAt(int x, int y) const {
    const auto below = [this](int v) { return v >= 0 ? v / cell : -((cell - 1 - v) / cell); };
    return {kGridLeft + below(x - left) * kCellSize, kGridTop + below(y - top) * kCellSize};
  }
};

// The cell sizes a level may be shown at, largest first.
inline constexpr int kCellSizes[] = {32, 24, 16, 12, 8};

inline FieldView ViewOfGrid(int columns, int rows) {
  const int width = kColumns * kCellSize, height = kRows * kCellSize;
  FieldView view;
  for (const int size : kCellSizes) {
    view.cell = size;
    if (columns * size <= width && rows * size <= height) break;
  }
  view.left = kGridLeft + (width - columns * view.cell) / 2;
  view.top = kGridTop + (height - rows * view.cell) / 2;
  return view;
}

inline FieldView ViewOf(const Start& s) { return ViewOfGrid(s.Columns, s.Rows); }
