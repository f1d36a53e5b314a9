// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts every cell in its numbered place: 10 columns by 15 rows, numbered row by row.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/pictures/sprites.h"

namespace {
void Place(Canvas& sheet, int number, const Canvas& cell) {
  sheet.Copy(cell, kCell * (number % 10), kCell * (number / 10));
}

// The game derives the transparency mask from pure black, so dark colours must stay clearly
// above black and the opaque tiles must not have a single black hole.
void CheckCell(const Canvas& cell, int number, bool opaque) {
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const Rgb c = cell.At(x, y);
      const bool black = c == kBlack;
      if ((black && opaque) || (!black && c.r < 24 && c.g < 24 && c.b < 24))
        throw std::runtime_error("sprite " + std::to_string(number) +
                                 " has a black or near-black pixel at " + std::to_string(x) + "," +
                                 std::to_string(y));
    }
}
}  // namespace

Canvas SpriteSheetAt(const Canvas& sheet, int cell) {
  const double scale = static_cast<double>(kCell) / cell;  // source pixels across one of ours
  const auto overlap = [](double a0, double a1, double b0, double b1) {
    return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
  };
  Canvas small(10 * cell, 15 * cell);
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      const int cx = x / cell * kCell, cy = y / cell * kCell;  // the source cell's corner
      const double x0 = (x % cell) * scale, y0 = (y % cell) * scale;
      double opaque = 0, r = 0, g = 0, b = 0;
      for (int sy = static_cast<int>(y0); sy < std::min<double>(kCell, y0 + scale); ++sy) {
        for (int sx = static_cast<int>(x0); sx < std::min<double>(kCell, x0 + scale); ++sx) {
          const Rgb c = sheet.At(cx + sx, cy + sy);
          const double weight = overlap(sx, sx + 1, x0, x0 + scale) * overlap(sy, sy + 1, y0, y0 + scale);
          if (c == kBlack) continue;
          opaque += weight;
          r += weight * c.r;
          g += weight * c.g;
          b += weight * c.b;
        }
      }
      if (opaque < scale * scale / 2) continue;  // stays black: transparent
      // An average of colours clear of black stays clear of it; the rounding is kept above it.
      const auto channel = [&](double sum) {
        return static_cast<uint8_t>(std::clamp<long>(std::lround(sum / opaque), 0, 255));
      };
      Rgb c{channel(r), channel(g), channel(b)};
      if (c.r < 24 && c.g < 24 && c.b < 24) c = {24, 24, 24};
      small.Set(x, y, c);
    }
  }
  return small;
}

Canvas SpriteSheet() {
  Canvas sheet(10 * kCell, 15 * kCell);
  auto put = [&](int number, const Canvas& cell, bool opaque) {
    CheckCell(cell, number, opaque);
    Place(sheet, number, cell);
  };
  put(1, WallTile(), true);
  put(2, TargetMark(), false);
  put(3, EarthFloor(), true);
  put(4, WaterFloor(), true);
  put(5, MossFloor(), true);
  for (int i = 0; i < 7; ++i) put(6 + i, GemBreakUp(i), false);
  const Facing facings[] = {Facing::kDown, Facing::kLeft, Facing::kUp, Facing::kRight};
  for (int d = 0; d < 4; ++d)
    for (int f = 0; f < 8; ++f) put(13 + 8 * d + f, Player(facings[d], f), false);
  put(45, Gem(), false);
  for (int i = 0; i < 12; ++i) put(50 + i, BannerFrame(i), false);
  put(62, FinaleTile(), true);
  return sheet;
}
