// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts every cell in its numbered place: 10 columns by 15 rows, numbered row by row.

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
