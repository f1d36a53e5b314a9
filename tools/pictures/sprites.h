// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cells of the sprite sheet, each a 32x32 picture on black; black is the transparent colour.

#include "tools/pictures/canvas.h"

inline constexpr int kCell = 32;

// Opaque cells: they cover every pixel with a colour that is not black.
Canvas WallTile();
Canvas EarthFloor();
Canvas WaterFloor();
Canvas MossFloor();
Canvas FinaleTile();

Canvas TargetMark();
Canvas Gem();
// Frames 0..6 of a gem breaking up, the first still whole with a spark at its centre.
Canvas GemBreakUp(int frame);
// Frames 0..11 of the finale's banner, from a noisy trace over bands and bars to nothing.
Canvas BannerFrame(int frame);

enum class Facing { kDown, kLeft, kUp, kRight };
// The walking girl, frames 0..7 of one step cycle; frame 0 is also her standing pose.
Canvas Player(Facing facing, int frame);

// The whole 320x480 sheet, every cell in its numbered place.
Canvas SpriteSheet();

// The sheet with cells of `cell` pixels (24, 16, 12 or 8), for levels the field shows smaller:
// each pixel the average of the 32-pixel cell's pixels it covers, transparent where they are
// mostly transparent.
Canvas SpriteSheetAt(const Canvas& sheet, int cell);
