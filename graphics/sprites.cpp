// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/sprites.h"

#include <algorithm>

#include "core/field_view.h"
#include "core/playfield.h"
#include "graphics/tiles.h"

namespace {

constexpr int kWalkFrames = 8;           // the figure's walk, frame_base onwards
constexpr int kPixelsPerWalkFrame = 20;  // of her glide, before the next frame shows

}  // namespace

void DrawSprite(Game& g, int box, int x, int y, int n, int refresh) {
  Window& w = g.w;
  PictureBox& b = *w.screen().Sprite[static_cast<size_t>(box)];
  const int size = b.stored().width();
  // What the surface holds beneath the box's new place shows around the sprite.
  BitBlt(b.stored(), 0, 0, size, size, w.screen().Screen.stored(), x, y, RasterOp::Copy);
  MaskedBlit(w, b.stored(), 0, 0, n, size);
  if (refresh == 1) w.Refresh(b);
  w.SetLeft(b, x);
  w.SetTop(b, y);
  w.PumpEvents();
}

void DrawFieldSprite(Game& g, int box, int x, int y, int n, int refresh) {
  const FieldView v = ViewOf(g.s);
  DrawSprite(g, box, v.X(x), v.Y(y), n, refresh);
}

void SizeSpriteBoxes(Game& g) {
  const int cell = ViewOf(g.s).cell;
  for (auto& box : g.w.screen().Sprite) g.w.SetSize(*box, cell, cell);
}

void ParkSpriteBoxes(Game& g) {
  DrawSprite(g, kGemBox, kParkedX, kParkedY, Sprite::Empty, 1);
  DrawSprite(g, kPlayerBox, kParkedX, kParkedY, Sprite::Empty, 1);
}

void AnimateMove(Game& g, Direction d, bool push) {
  LevelState& lv = g.lv;
  const DirectionInfo& info = Info(d);
  const int dx = info.dx / kCellSize, dy = info.dy / kCellSize;
  if (push) {
    const int gx = lv.PlayerX + info.dx, gy = lv.PlayerY + info.dy;
    DrawCellTile(g, gx, gy, g.s.FloorTile, 0);
    if (TerrainAt(g.s, gx, gy) == Cell::Target) DrawCellTile(g, gx, gy, Sprite::TargetMark, 0);
  }
  // BUGFIX: a step size from an edited settings file that does not divide a cell would leave the
  // player between cells; the last step is shortened so the move always ends on its cell.
  const int s = std::clamp<int>(g.s.StepPixels, 1, kCellSize);
  for (int walked = 0; walked < kCellSize;) {
    const int step = std::min(s, kCellSize - walked);
    walked += step;
    lv.PlayerX += dx * step;
    lv.PlayerY += dy * step;
    const int frame = info.frame_base + lv.WalkFrame;
    if (push) {
      DrawFieldSprite(g, kGemBox, lv.PlayerX + info.dx, lv.PlayerY + info.dy, Sprite::GemTile, 1);
    } else {
      DrawFieldSprite(g, kPlayerBox, lv.PlayerX, lv.PlayerY, frame, 1);
    }
    DrawFieldSprite(g, kPlayerBox, lv.PlayerX, lv.PlayerY, frame, 1);
    lv.WalkDistance += step;
    for (int i = 0; i < g.s.StepDelay; ++i) g.w.PumpEvents();
    if (lv.WalkDistance >= kPixelsPerWalkFrame) {
      ++lv.WalkFrame;
      lv.WalkDistance = 0;
    }
    if (lv.WalkFrame == kWalkFrames) lv.WalkFrame = 0;
  }
  if (push) DrawCellTile(g, lv.PlayerX + info.dx, lv.PlayerY + info.dy, Sprite::GemTile, 0);
}
