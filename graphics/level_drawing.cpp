// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/level_drawing.h"

#include "core/field_view.h"
#include "core/level.h"
#include "core/playfield.h"
#include "graphics/sprites.h"
#include "graphics/tiles.h"

void DrawLevel(Game& g) {
  Window& w = g.w;
  // Zeroed here because pass 3 counts the gems afresh.
  g.lv.GemCount = 0;
  // Boxes take the field's cell size before anything is drawn at it.
  SizeSpriteBoxes(g);
  // A level smaller on the field leaves the field's floor around it dark.
  if (ViewOf(g.s).cell != kCellSize) ClearField(w, Rgb{0, 0, 0});
  // Each pass covers the whole grid, so later layers (walls, targets, gems, then the player) lie
  // over earlier ones.
  for (int pass = 0; pass <= 4; ++pass) {
    int p = kFirstCell;
    for (int r = 0; r < g.s.Rows; ++r) {
      for (int c = 0; c < g.s.Columns; ++c, ++p) {
        const int code = CodeAt(g.s.Terrain, p);
        // Grid coordinates in kCellSize units; DrawCellTile maps them through the field view to
        // the shown place and size.
        const int x = kGridLeft + kCellSize * c, y = kGridTop + kCellSize * r;
        switch (pass) {
          case 0: DrawCellTile(g, x, y, g.s.FloorTile, 0); break;
          case 1:
            if (code == Cell::Wall) DrawCellTile(g, x, y, Sprite::WallTile, 0);
            break;
          case 2:
            if (code == Cell::Target || code == Cell::GemOnTarget || code == Cell::PlayerOnTarget)
              DrawCellTile(g, x, y, Sprite::TargetMark, 0);
            break;
          case 3:
            if (HoldsGem(code)) {
              DrawCellTile(g, x, y, Sprite::GemTile, 0);
              ++g.lv.GemCount;
            }
            break;
          case 4:
            if (HoldsPlayer(code)) {
              g.lv.PlayerX = x;
              g.lv.PlayerY = y;
              // The whole level appears at once, when the player's cell is reached.
              if (code == Cell::Player) {
                DrawCellTile(g, x, y, g.s.FloorTile, 1);
              } else {
                w.Refresh(w.screen().Screen);
              }
            }
            break;
        }
        // Events are pumped after every cell of every pass, so the window keeps answering while
        // the level draws.
        w.PumpEvents();
      }
    }
  }
}

namespace {

template <class Each>
void ForEachGem(const Game& g, Each each) {
  // Cells are visited at kCellSize times their 1-based row and column, the coordinates ObjectAt is
  // given.
  for (int r = 1; r <= g.s.Rows; ++r)
    for (int c = 1; c <= g.s.Columns; ++c)
      if (ObjectAt(g.s, kCellSize * c, kCellSize * r) == Cell::Gem)
        each(kCellSize * c, kCellSize * r);
}

}  // namespace

void CompletionAnimation(Game& g) {
  Window& w = g.w;
  // Both boxes go aside, so no floating sprite covers the gems while they change.
  DrawSprite(g, kPlayerBox, kAsideX, kAsideY, Sprite::WallTile, 1);
  DrawSprite(g, kGemBox, kAsideX, kAsideY, Sprite::WallTile, 1);
  // Sprites 6 to 12 are shown in turn on every gem, two ticks each, over floor and target mark.
  for (int f = 6; f <= 12; ++f) {
    ForEachGem(g, [&](int x, int y) {
      DrawCellTile(g, x, y, g.s.FloorTile, 0);
      DrawCellTile(g, x, y, Sprite::TargetMark, 0);
      DrawCellTile(g, x, y, f, 0);
    });
    w.Refresh(w.screen().Screen);
    WaitTick(g);
    WaitTick(g);
  }
  // Finally each gem's cell is left as floor and target mark only.
  ForEachGem(g, [&](int x, int y) {
    DrawCellTile(g, x, y, g.s.FloorTile, 0);
    DrawCellTile(g, x, y, Sprite::TargetMark, 0);
  });
  WaitTick(g);
  w.Refresh(w.screen().Screen);
  WaitTick(g);
}
