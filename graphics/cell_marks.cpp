// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/cell_marks.h"

#include <cstdlib>

#include "core/playfield.h"
#include "graphics/tiles.h"

namespace {

void Frame(Window& w, int x, int y, int thickness, Rgb colour) {
  const int r = x + kCellSize - 1, b = y + kCellSize - 1, t = thickness - 1;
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
      DrawTile(w, x, y, NrErmitteln(g.s, x, y, g.s.FloorTile), 0);
      if (ObjectAt(g.s, x, y) == Cell::Gem) DrawTile(w, x, y, Sprite::GemTile, 0);
      break;
    case CellMark::Chosen: Frame(w, x, y, 2, kChosenColour); break;
    case CellMark::Refused: Frame(w, x, y, 2, kRefusedColour); break;
    case CellMark::Dead: Frame(w, x, y, 3, kDeadColour); break;
    case CellMark::HintGem: Frame(w, x, y, 2, kHintColour); break;
  }
  w.Refresh(w.screen().Screen);
}

void DrawHintStep(Game& g, int x, int y) {
  const int c = kCellSize / 2;
  g.w.FillBox(x + c - 3, y + c - 3, x + c + 2, y + c + 2, kHintColour);
  g.w.Refresh(g.w.screen().Screen);
}

void DrawHintArrow(Game& g, int x, int y, Direction d) {
  const DirectionInfo& i = Info(d);
  const int dx = i.dx / kCellSize, dy = i.dy / kCellSize;
  const int cx = x + kCellSize / 2, cy = y + kCellSize / 2;
  // Slices across the arrow, narrowing to its tip.
  for (int k = 0; k < 10; ++k) {
    const int along = k - 5, half = 9 - k;
    const int ax = cx + along * dx, ay = cy + along * dy;
    g.w.FillBox(ax - half * std::abs(dy), ay - half * std::abs(dx), ax + half * std::abs(dy),
                ay + half * std::abs(dx), kHintColour);
  }
  g.w.Refresh(g.w.screen().Screen);
}
