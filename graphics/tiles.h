// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sprite-sheet cells drawn through their mask onto the surface's stored image.

#include "core/game.h"
#include "core/playfield.h"
#include "window/window.h"

struct SheetCell {
  int sx, sy;
};
// Top-left corner of sprite n in the 10-column sheet of `cell`-pixel cells.
inline SheetCell CellOf(int n, int cell = kCellSize) {
  return {cell * (n - 10 * (n / 10)), cell * (n / 10)};
}

// Draws sprite n at (x, y) of the surface; only refresh == 1 shows the surface afterwards.
void DrawTile(Window& w, int x, int y, int n, int refresh);

// DrawTile on the level's cell with corner (x, y), where the field view shows it and at its size.
void DrawCellTile(Game& g, int x, int y, int n, int refresh);

// Fills the whole field with one colour, for a screen drawn over the level.
void ClearField(Window& w, Rgb colour);

// The masked copy of sprite n, `cell` pixels square, onto any image: what the mask leaves black
// shows through.
void MaskedBlit(Window& w, Image& target, int x, int y, int n, int cell = kCellSize);
