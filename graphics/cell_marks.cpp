// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/cell_marks.h"

#include <algorithm>
#include <cstdlib>

#include "core/field_view.h"
#include "core/playfield.h"
#include "graphics/tiles.h"

namespace {

// A frame round the level's cell (x, y), `thickness` pixels wide on a cell of 32.
void Frame(Game& g, int x, int y, int thickness, Rgb colour) {
  const FieldView v = ViewOf(g.s);
  Window& w = g.w;
  x = v.X(x);
  y = v.Y(y);
  const int r = x + v.cell - 1, b = y + v.cell - 1;
  // Thickness is scaled to the shown cell, kept at least one pixel, and reduced by one because
  // FillBox includes both ends. Thickness 2 on a 32-pixel cell gives t = 1, two-pixel bars; on a
  // 20-pixel cell, 2 * 20 / 32 = 1 gives t = 0, one-pixel bars.
  const int t = std::max(1, thickness * v.cell / kCellSize) - 1;
  // Top, bottom, left and right bars, overlapping at the corners.
  w.FillBox(x, y, r, y + t, colour);
  w.FillBox(x, b - t, r, b, colour);
  w.FillBox(x, y, x + t, b, colour);
  w.FillBox(r - t, y, r, b, colour);
}

}  // namespace

void DrawCellMark(Game& g, int x, int y, CellMark mark) {
  Window& w = g.w;
  switch (mark) {
    case CellMark::None:
      // Redraws the tile NrErmitteln gives for the cell, then the gem over it if one stands there,
      // which wipes away any frame.
      DrawCellTile(g, x, y, NrErmitteln(g.s, x, y, g.s.FloorTile), 0);
      if (ObjectAt(g.s, x, y) == Cell::Gem) DrawCellTile(g, x, y, Sprite::GemTile, 0);
      break;
    case CellMark::Chosen: Frame(g, x, y, 2, kChosenColour); break;
    case CellMark::Refused: Frame(g, x, y, 2, kRefusedColour); break;
    case CellMark::Dead: Frame(g, x, y, 3, kDeadColour); break;
    case CellMark::HintGem: Frame(g, x, y, 2, kHintColour); break;
  }
  // The whole screen is refreshed after every mark, so each shows at once.
  w.Refresh(w.screen().Screen);
}

void DrawHintStep(Game& g, int x, int y) {
  const FieldView v = ViewOf(g.s);
  const int cx = v.X(x) + v.cell / 2, cy = v.Y(y) + v.cell / 2;
  // Half the dot's side, scaled like the frames: a 32-pixel cell gives 3, a 6 x 6 square, because
  // the far corner is cx + half - 1.
  const int half = std::max(1, 3 * v.cell / kCellSize);
  g.w.FillBox(cx - half, cy - half, cx + half - 1, cy + half - 1, kHintColour);
  g.w.Refresh(g.w.screen().Screen);
}

void DrawHintArrow(Game& g, int x, int y, Direction d) {
  const DirectionInfo& i = Info(d);
  // Divides the direction's one-cell offset by kCellSize to get a per-axis step.
  const int dx = i.dx / kCellSize, dy = i.dy / kCellSize;
  const FieldView v = ViewOf(g.s);
  const int cx = v.X(x) + v.cell / 2, cy = v.Y(y) + v.cell / 2;
  // Slices across the arrow, narrowing to its tip.
  for (int k = 0; k < 10; ++k) {
    // Across ten slices, the offset from centre runs from -5 to +4 (scaled) while the half-width
    // shrinks from 9 to 0. The wide end lies behind the centre and the point ahead of it in
    // direction d. Each slice spans the axis crossing d, since the half-width is multiplied by the
    // other axis's step.
    const int along = (k - 5) * v.cell / kCellSize, half = (9 - k) * v.cell / kCellSize;
    const int ax = cx + along * dx, ay = cy + along * dy;
    g.w.FillBox(ax - half * std::abs(dy), ay - half * std::abs(dx), ax + half * std::abs(dy),
                ay + half * std::abs(dx), kHintColour);
  }
  g.w.Refresh(g.w.screen().Screen);
}
