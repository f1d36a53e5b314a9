// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three small window icons and the program's icon.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/pictures/pictures.h"

namespace {
// Tile face, light for the top and left edges, dark for the bottom and right edges and for the
// mark's shadow, and the mark's own colour.
constexpr Rgb kTile{44, 86, 196}, kTileLight{116, 164, 255}, kTileDark{22, 42, 122},
    kMark{200, 226, 255};

// One 16x16 mark per Icon value, in the enum's order (kMinimize, kQuit, kHelp), because SmallIcon
// indexes this array by the enum's integer value; every mark needs 16 rows of 16 characters, since
// SmallIcon reads mark[y][x] without bounds checks, and only '#' is painted.
const std::vector<std::string> kMarks[] = {
    {
        "................",  // minimize: a square outline
        "................",  //
        "................",  //
        "................",  //
        "....########....",  //
        "....#......#....",  //
        "....#......#....",  //
        "....#......#....",  //
        "....#......#....",  //
        "....#......#....",  //
        "....#......#....",  //
        "....########....",  //
        "................",  //
        "................",  //
        "................",  //
        "................",  //
    },
    {
        "................",  // quit: a cross
        "................",  //
        "................",  //
        "...##......##...",  //
        "....##....##....",  //
        ".....##..##.....",  //
        "......####......",  //
        ".......##.......",  //
        "......####......",  //
        ".....##..##.....",  //
        "....##....##....",  //
        "...##......##...",  //
        "................",  //
        "................",  //
        "................",  //
        "................",  //
    },
    {
        "................",  // help: a question mark
        "................",  //
        ".....######.....",  //
        "....##....##....",  //
        "....##....##....",  //
        "..........##....",  //
        ".........##.....",  //
        "........##......",  //
        ".......##.......",  //
        ".......##.......",  //
        "................",  //
        ".......##.......",  //
        ".......##.......",  //
        "................",  //
        "................",  //
        "................",  //
    },
};

// Facets of the gem seen from above, clockwise from the top left.
constexpr Rgb kFacets[] = {{72, 232, 255}, {24, 160, 172}, {30, 52, 176}, {24, 160, 172}};
// Overrides the shading in the outermost band of the diamond, whose width WindowIcon scales with
// the icon's size.
constexpr Rgb kRim{12, 36, 84};
}  // namespace

Canvas SmallIcon(Icon icon) {
  Canvas tile(16, 16, kTile);
  // In each pass the light pixels are set before the dark ones, so (15,0) and (0,15) are first set
  // dark when i is 0 and then set light again when i is 15; only (15,15) ends dark.
  for (int i = 0; i < 16; ++i) {
    tile.Set(i, 0, kTileLight), tile.Set(0, i, kTileLight);
    tile.Set(i, 15, kTileDark), tile.Set(15, i, kTileDark);
  }
  // The light mark casts a one-pixel shadow downward, so it stands out of the tile.
  const auto& mark = kMarks[static_cast<int>(icon)];
  // Stops at y = 14 so that mark[y + 1] stays in range. A pixel is shadowed only if the pixel
  // below it is not part of the mark: the minimize square's bottom row 11 shadows row 12, but its
  // top row 4 shadows row 5 only in columns 5 to 10.
  for (int y = 0; y + 1 < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (mark[y][x] == '#' && mark[y + 1][x] != '#') tile.Set(x, y + 1, kTileDark);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (mark[y][x] == '#') tile.Set(x, y, kMark);
  return tile;
}

Canvas WindowIcon(int size) {
  Canvas icon(size, size, kBlack, 0);
  constexpr int kSamples = 4;
  // The radius is a quarter pixel short of half the size, so the diamond's tips fall inside the
  // outer pixels. The rim is at least one pixel and grows with size: 16 gives 1, 48 gives 3, 256
  // gives 16.
  const double centre = size / 2.0, radius = size / 2.0 - 0.25;
  const double rim = std::max(1.0, size / 16.0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0;
      int inside = 0;
      // Each pixel is sampled on a 4x4 grid at offsets 0.125, 0.375, 0.625 and 0.875.
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const double dx = x + (sx + 0.5) / kSamples - centre,
                       dy = y + (sy + 0.5) / kSamples - centre;
          // Manhattan distance, so the shape where d <= radius is a square turned 45 degrees.
          const double d = std::abs(dx) + std::abs(dy);
          if (d > radius) continue;
          // Quadrants map to 0 top-left, 1 top-right, 2 bottom-right and 3 bottom-left, following
          // kFacets' clockwise order.
          Rgb c = kFacets[dy < 0 ? (dx < 0 ? 0 : 1) : (dx < 0 ? 3 : 2)];
          c = Shade(c, 0.25 * (1 - d / radius));
          if (d > radius - rim) c = kRim;
          r += c.r, g += c.g, b += c.b;
          ++inside;
        }
      // A pixel with no sample inside keeps the transparent start colour.
      if (inside == 0) continue;
      // Only the inside samples are averaged, so edge pixels keep the gem's colour instead of
      // fading toward black; coverage goes into alpha instead.
      const Rgb average{static_cast<uint8_t>(r / inside), static_cast<uint8_t>(g / inside),
                        static_cast<uint8_t>(b / inside)};
      // Integer alpha from coverage: 8 of 16 samples gives 255 * 8 / 16 = 127.
      icon.Set(x, y, average, static_cast<uint8_t>(255 * inside / (kSamples * kSamples)));
    }
  return icon;
}
