// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The finale's banner: a noisy blue trace calming down, swelling into a band, breaking into bars.

#include <cmath>

#include "tools/pictures/shapes.h"
#include "tools/pictures/sprites.h"

namespace {
constexpr Rgb kTrace{70, 120, 255}, kTraceCore{176, 212, 255};
constexpr Rgb kBandEdge{34, 64, 176}, kBand{56, 104, 236}, kBandLight{172, 212, 255};

// Peak height of the trace in frames 0..5: nearly the whole cell, then almost flat.
constexpr double kAmplitude[] = {14.5, 11, 8, 5.5, 3.5, 1.5};

Canvas Trace(double amplitude) {
  Canvas cell(kCell, kCell);
  auto level = [&](int x) {
    // Pinned to the middle at both edges, so neighbouring cells join up.
    const double window = std::sin(M_PI * x / (kCell - 1));
    return 15.5 + amplitude * window * (Hash(x, 0, 41) * 2 - 1);
  };
  for (int x = 0; x + 1 < kCell; ++x) DrawLine(cell, x, level(x), x + 1, level(x + 1), kTrace, 2);
  for (int x = 0; x + 1 < kCell; ++x) DrawLine(cell, x, level(x), x + 1, level(x + 1), kTraceCore);
  return cell;
}

// A band of the given height around the middle row, shaded from dark edges to a light centre.
void Band(Canvas& cell, int height, int left, int width) {
  const int top = 16 - height / 2;
  for (int y = top; y < top + height; ++y) {
    const double from_centre = std::abs(y + 0.5 - 16) / (height / 2.0);
    Rgb c = from_centre < 0.2 ? kBandLight : Mix(kBand, kBandEdge, std::pow(from_centre, 2.5));
    if (height >= 28 && (y < top + 2 || y >= top + height - 2)) c = kBandEdge;
    cell.FillRect(left, y, width, 1, c);
  }
}
}  // namespace

Canvas BannerFrame(int frame) {
  Canvas cell(kCell, kCell);
  if (frame < 6) return Trace(kAmplitude[frame]);
  switch (frame) {
    case 6: Band(cell, 8, 0, kCell); break;
    case 7: Band(cell, 16, 0, kCell); break;
    case 8: Band(cell, 28, 0, kCell); break;
    case 9:
      for (int left = -1; left < kCell; left += 6) Band(cell, 28, left, 4);
      break;
    case 10:
      for (int left = 0; left < kCell; left += 6) Band(cell, 28, left, 2);
      break;
    default: break;  // the last frame shows nothing
  }
  return cell;
}
