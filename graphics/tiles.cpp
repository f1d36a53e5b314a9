// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/tiles.h"

#include "core/field_view.h"

// And with the mask first clears the pixels the sprite will take, then Xor lays its colours in.
// Xor alone would mix the sprite with what lay beneath.
void MaskedBlit(Window& w, Image& target, int x, int y, int n, int cell) {
  const SheetCell c = CellOf(n, cell);
  const FBitmaps& b = w.bitmaps();
  BitBlt(target, x, y, cell, cell, b.MaskOf(cell), c.sx, c.sy, RasterOp::And);
  BitBlt(target, x, y, cell, cell, b.BitmapOf(cell), c.sx, c.sy, RasterOp::Xor);
}

void ClearField(Window& w, Rgb colour) {
  w.FillBox(kGridLeft, kGridTop, kFieldRight, kFieldBottom, colour);
}

void DrawTile(Window& w, int x, int y, int n, int refresh) {
  PictureBox& screen = w.screen().Screen;
  // Always full cell size at surface coordinates, not scaled by the field view as DrawCellTile is.
  MaskedBlit(w, screen.stored({x, y, kCellSize, kCellSize}), x, y, n);
  if (refresh == 1) w.Refresh(screen);
}

void DrawCellTile(Game& g, int x, int y, int n, int refresh) {
  const FieldView v = ViewOf(g.s);
  PictureBox& screen = g.w.screen().Screen;
  MaskedBlit(g.w, screen.stored({v.X(x), v.Y(y), v.cell, v.cell}), v.X(x), v.Y(y), n, v.cell);
  if (refresh == 1) g.w.Refresh(screen);
}
