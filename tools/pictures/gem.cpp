// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gem, its break-up and the target mark it is pushed onto.

#include <cmath>

#include "tools/pictures/shapes.h"
#include "tools/pictures/sprites.h"

namespace {
// The four facets, clockwise from the top left.
constexpr Rgb kBrightMagenta{255, 84, 236}, kCrimson{196, 22, 76}, kMagenta{204, 40, 186},
    kRed{236, 44, 52};
constexpr Rgb kGemRim{112, 14, 66}, kGlint{255, 236, 255};
constexpr Rgb kSpark{150, 214, 255}, kSparkGlow{70, 120, 255}, kCrack{96, 168, 255};
constexpr Rgb kTarget{84, 226, 72}, kTargetLight{196, 255, 170}, kTargetRim{16, 64, 26};

constexpr double kCentre = 16.0, kGemRadius = 14.0;

Rgb FacetColour(double dx, double dy) {
  if (dy < 0) return dx < 0 ? kBrightMagenta : kCrimson;
  return dx < 0 ? kRed : kMagenta;
}

// A fragment of the bursting gem: a small square, its colour fixed by its index.
void Fragment(Canvas& cell, double x, double y, int size, int index) {
  const Rgb colours[] = {kBrightMagenta, kRed, kCrack, kMagenta, kCrimson, kSpark};
  const Rgb c = colours[index % 6];
  const int left = static_cast<int>(std::lround(x - size / 2.0));
  const int top = static_cast<int>(std::lround(y - size / 2.0));
  cell.FillRect(left, top, size, size, c);
  if (size > 1) cell.Set(left, top, Shade(c, 0.4));
}

// Fragments flying out from the centre; each keeps its direction from frame to frame.
void Burst(Canvas& cell, double radius, int size, int count) {
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * M_PI * (i + Hash(i, 0, 21) * 0.6) / count;
    const double reach = radius * (0.65 + 0.45 * Hash(i, 1, 21));
    Fragment(cell, kCentre + std::cos(angle) * reach, kCentre + std::sin(angle) * reach, size, i);
  }
}
}  // namespace

Canvas Gem() {
  Canvas cell(kCell, kCell);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
      const double d = std::abs(dx) + std::abs(dy);
      if (d > kGemRadius) continue;
      Rgb c = FacetColour(dx, dy);
      // Each facet brightens toward the middle of the stone, like cut glass.
      c = Shade(c, 0.22 * (1 - d / kGemRadius) - 0.12 * (d / kGemRadius));
      if (std::abs(dx) < 0.6 || std::abs(dy) < 0.6) c = Shade(c, 0.25);
      if (d > kGemRadius - 1.2) c = kGemRim;
      cell.Set(x, y, c);
    }
  // Glints on the lit upper-left facet.
  cell.FillRect(9, 10, 2, 2, kGlint);
  cell.Set(12, 8, kGlint);
  cell.Set(8, 13, Shade(kBrightMagenta, 0.5));
  return cell;
}

Canvas GemBreakUp(int frame) {
  Canvas cell(kCell, kCell);
  switch (frame) {
    case 0: {
      cell = Gem();
      const int arms[][2] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}};
      for (auto [dx, dy] : arms)
        cell.FillRect(15 + (dx > 0) + dx / 2, 15 + (dy > 0) + dy / 2, 1, 1, kSparkGlow);
      cell.FillRect(15, 15, 2, 2, kSpark);
      break;
    }
    case 1: {
      // The stone slumps into a rough block, cracked blue through the middle.
      for (int y = 6; y < 26; ++y)
        for (int x = 6; x < 26; ++x) {
          const bool edge = x < 8 || y < 8 || x > 23 || y > 23;
          if (edge && Hash(x, y, 22) < 0.45) continue;
          const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
          // Chips of two by two pixels, some lighter, some darker.
          const double chip = Hash(x / 2, y / 2, 23) - 0.5;
          cell.Set(x, y, Shade(FacetColour(dx, dy), chip * 0.35 - (edge ? 0.3 : 0)));
        }
      const double cracks[][4] = {{16, 16, 7, 9},  {16, 16, 24, 8}, {16, 16, 25, 21},
                                  {16, 16, 9, 24}, {11, 12, 8, 17}, {20, 19, 17, 24}};
      for (auto [x0, y0, x1, y1] : cracks) {
        DrawLine(cell, x0, y0, (x0 + x1) / 2 + 1, (y0 + y1) / 2 - 1, kCrack);
        DrawLine(cell, (x0 + x1) / 2 + 1, (y0 + y1) / 2 - 1, x1, y1, kCrack);
      }
      cell.FillRect(15, 15, 2, 2, kSpark);
      break;
    }
    case 2: Burst(cell, 6, 4, 12), Burst(cell, 3, 3, 6); break;
    case 3: Burst(cell, 10, 3, 14), Burst(cell, 5, 2, 8); break;
    case 4: Burst(cell, 14, 3, 16), Burst(cell, 8, 2, 8); break;
    case 5: Burst(cell, 5, 2, 8); break;
    default: Fragment(cell, 16, 16, 2, 0), cell.Set(13, 15, kCrack), cell.Set(18, 16, kRed); break;
  }
  return cell;
}

Canvas TargetMark() {
  Canvas cell(kCell, kCell);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
      const double across = std::min(std::abs(dx - dy), std::abs(dx + dy)) / std::sqrt(2.0);
      const double reach = std::max(std::abs(dx), std::abs(dy));
      if (across <= 2.1 && reach <= 10.5)
        cell.Set(x, y, across < 0.8 ? kTargetLight : kTarget);
      else if (across <= 3.6 && reach <= 12.2)
        cell.Set(x, y, kTargetRim);
    }
  return cell;
}
