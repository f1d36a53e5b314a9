// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/tiles.h"

void MaskedBlit(Window& w, Image& target, int x, int y, int n) {
  const SheetCell c = CellOf(n);
  FBitmaps& b = w.bitmaps();
  BitBlt(target, x, y, kCellSize, kCellSize, b.Mask, c.sx, c.sy, RasterOp::And);
  BitBlt(target, x, y, kCellSize, kCellSize, b.Bitmap, c.sx, c.sy, RasterOp::Xor);
}

void ClearField(Window& w, Rgb colour) {
  w.FillBox(kGridLeft, kGridTop, kFieldRight, kFieldBottom, colour);
}

void DrawTile(Window& w, int x, int y, int n, int refresh) {
  PictureBox& screen = w.screen().Screen;
  MaskedBlit(w, screen.stored({x, y, kCellSize, kCellSize}), x, y, n);
  if (refresh == 1) w.Refresh(screen);
}
