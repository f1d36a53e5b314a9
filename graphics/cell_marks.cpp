#include "graphics/cell_marks.h"

#include "core/playfield.h"
#include "graphics/tiles.h"

void DrawCellMark(Game& g, int x, int y, CellMark mark) {
  Window& w = g.w;
  if (mark == CellMark::None) {
    DrawTile(w, x, y, NrErmitteln(g.s, x, y, g.s.FloorTile), 0);
    if (ObjectAt(g.s, x, y) == Cell::Gem) DrawTile(w, x, y, Sprite::GemTile, 0);
  } else {
    const Rgb colour = mark == CellMark::Chosen ? Rgb{255, 214, 40} : Rgb{230, 40, 40};
    const int r = x + kCellSize - 1, b = y + kCellSize - 1;
    w.FillBox(x, y, r, y + 1, colour);
    w.FillBox(x, b - 1, r, b, colour);
    w.FillBox(x, y, x + 1, b, colour);
    w.FillBox(r - 1, y, r, b, colour);
  }
  w.Refresh(w.screen().Screen);
}
