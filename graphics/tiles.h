#pragma once
// Sprite-sheet cells drawn through their mask onto the surface's stored image.

#include "window/window.h"

struct SheetCell {
  int sx, sy;
};
// Top-left corner of sprite n in the 10-column sheet.
inline SheetCell CellOf(int n) { return {32 * (n - 10 * (n / 10)), 32 * (n / 10)}; }

// Draws sprite n at (x, y) of the surface; only refresh == 1 shows the surface afterwards.
void DrawTile(Window& w, int x, int y, int n, int refresh);

// The masked copy of sprite n onto any image: what the mask leaves black shows through.
void MaskedBlit(Window& w, Image& target, int x, int y, int n);
