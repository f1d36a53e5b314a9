// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The opaque tiles: three floors, the brick wall and the finale's field.

#include <cmath>

#include "tools/pictures/shapes.h"
#include "tools/pictures/sprites.h"

namespace {
constexpr Rgb kEarth{126, 86, 52}, kEarthSpot{78, 50, 32}, kEarthPebble{168, 128, 86};
constexpr Rgb kWater{28, 40, 100}, kWaterRing{44, 62, 134};
constexpr Rgb kMoss{30, 86, 46}, kMossRim{22, 54, 32}, kMossLight{56, 124, 66};
constexpr Rgb kBrick{170, 54, 40}, kMortar{112, 100, 92};
constexpr Rgb kFinale{108, 24, 32}, kFinaleDark{72, 16, 26}, kFinaleLight{150, 44, 48};

// Floors are tiles: a faint light top-left edge and a dark bottom-right edge mark each cell.
void Bevel(Canvas& tile) {
  // Each edge pixel is shaded from its current colour, so the corners take two shades. The
  // top-left is lightened twice, the bottom-right darkened twice, and the other two corners get
  // one of each.
  for (int i = 0; i < kCell; ++i) {
    tile.Set(i, 0, Shade(tile.At(i, 0), 0.10));
    tile.Set(0, i, Shade(tile.At(0, i), 0.10));
    tile.Set(i, kCell - 1, Shade(tile.At(i, kCell - 1), -0.18));
    tile.Set(kCell - 1, i, Shade(tile.At(kCell - 1, i), -0.18));
  }
}
}  // namespace

Canvas EarthFloor() {
  Canvas tile(kCell, kCell);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      // Smooth noise plus a weaker per-pixel Hash gives mottled earth, scaled by 0.22 into Shade.
      const double n = SmoothNoise(x, y, 8, kCell, 3) - 0.5 + (Hash(x, y, 31) - 0.5) * 0.5;
      tile.Set(x, y, Shade(kEarth, n * 0.22));
    }
  // Small dark spots, some with a lit rim, and a few pale pebbles.
  const int spots[][3] = {{5, 6, 2},   {20, 4, 1},  {26, 14, 2}, {11, 17, 1}, {4, 25, 1},
                          {17, 26, 2}, {28, 27, 1}, {14, 9, 1},  {23, 20, 1}};
  // Each spot is a size-by-size dark square with one lit pixel just past its lower-right corner.
  // {5, 6, 2} fills x 5..6 and y 6..7 and lights (7, 8).
  for (auto [x, y, size] : spots) {
    tile.FillRect(x, y, size, size, kEarthSpot);
    tile.Set(x + size, y + size, Shade(kEarth, 0.12));
  }
  const int pebbles[][2] = {{9, 12}, {24, 9}, {7, 21}, {21, 29}};
  for (auto [x, y] : pebbles)
    tile.Set(x, y, kEarthPebble), tile.Set(x + 1, y, Shade(kEarthPebble, -0.2));
  // Bevelled last, so edge shading lies over spots that reach the border.
  Bevel(tile);
  return tile;
}

Canvas WaterFloor() {
  Canvas tile(kCell, kCell);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      // The distance is measured from the pixel centre to the point (16, 16).
      const double r = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
      // The rings repeat every 5.5 pixels. cos > 0.55 holds for about 31% of each period, roughly
      // 1.7 pixels, and the hard threshold keeps the rings sharp.
      const double ring = std::cos(r * 2 * M_PI / 5.5);
      const double n = (SmoothNoise(x, y, 8, kCell, 4) - 0.5) * 0.12;
      tile.Set(x, y, Shade(Mix(kWater, kWaterRing, ring > 0.55 ? 0.8 : 0.0), n));
    }
  Bevel(tile);
  return tile;
}

Canvas MossFloor() {
  Canvas tile(kCell, kCell, kMoss);
  // Overlapping scales, row by row from the top, each row half a scale to the side.
  constexpr int kStep = 8, kRadius = 6;
  // Rows and columns start at -1 and run one past the tile, so scales centred outside still cover
  // its edges. Each later row overwrites the one above, which gives the overlap.
  for (int row = -1; row <= kCell / kStep + 1; ++row)
    for (int col = -1; col <= kCell / kStep + 1; ++col) {
      // row % 2 is -1 for row -1, which is still true, so that row shifts like the other odd rows.
      const double cx = col * kStep + (row % 2 ? kStep / 2.0 : 0), cy = row * kStep;
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
          const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
          const double d = std::hypot(dx, dy);
          // Only the lower half-disc of each scale is drawn (dy >= 0).
          if (d > kRadius + 0.5 || dy < 0) continue;
          // The rim is a band 1.2 pixels wide at the edge. Inside it the colour lightens toward
          // the centre: d = 3 mixes halfway to kMossLight.
          Rgb c = d > kRadius - 0.7 ? kMossRim : Mix(kMoss, kMossLight, 1 - d / kRadius);
          if (d < 2.2 && dx < 0) c = Shade(c, 0.08);
          tile.Set(x, y, c);
        }
    }
  Bevel(tile);
  return tile;
}

Canvas WallTile() {
  Canvas tile(kCell, kCell, kMortar);
  constexpr int kBrickHeight = 8, kBrickWidth = 16;
  // Bricks are one pixel shorter and narrower than their step, leaving mortar lines at the bottom
  // and right. Odd rows shift by half a brick.
  for (int row = 0; row < kCell / kBrickHeight; ++row)
    for (int col = -1; col < kCell / kBrickWidth + 1; ++col) {
      const int left = col * kBrickWidth + (row % 2 ? kBrickWidth / 2 : 0),
                top = row * kBrickHeight;
      // The shade depends only on column parity and row. col -1 has parity 1, like col 1.
      const Rgb base = Shade(kBrick, (Hash(col & 1, row, 7) - 0.5) * 0.25);
      for (int y = top; y < top + kBrickHeight - 1; ++y)
        for (int x = left; x < left + kBrickWidth - 1; ++x) {
          // x & 31 keeps negative x non-negative for the hash.
          double light = (Hash(x & 31, y, 8) - 0.5) * 0.16;
          // The top and left inner rows are lit, while the last brick row and column inside the
          // mortar are darkened.
          if (y == top) light += 0.22;
          if (x == left) light += 0.12;
          if (y == top + kBrickHeight - 2) light -= 0.25;
          if (x == left + kBrickWidth - 2) light -= 0.15;
          // x is wrapped, so a brick overhanging either side continues on the other: x = -3 lands
          // on kCell - 3.
          tile.Set(((x % kCell) + kCell) % kCell, y, Shade(base, light));
        }
    }
  return tile;
}

Canvas FinaleTile() {
  Canvas tile(kCell, kCell);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      // Two noise scales are weighted 0.7 and 0.3 into one value n.
      const double n =
          SmoothNoise(x, y, 8, kCell, 11) * 0.7 + SmoothNoise(x, y, 4, kCell, 12) * 0.3;
      // n below 0.5 runs from dark to base, and above 0.5 from base to light. For example, n =
      // 0.75 gives Mix(kFinale, kFinaleLight, 0.5).
      const Rgb c =
          n < 0.5 ? Mix(kFinaleDark, kFinale, n * 2) : Mix(kFinale, kFinaleLight, n * 2 - 1);
      tile.Set(x, y, Shade(c, (Hash(x, y, 13) - 0.5) * 0.1));
    }
  // No Bevel here, so neighbouring finale tiles show no cell edges.
  return tile;
}
