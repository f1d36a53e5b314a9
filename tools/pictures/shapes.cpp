// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/pictures/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void DrawLine(Canvas& canvas, double x0, double y0, double x1, double y1, Rgb c, int pen) {
  // One point per pixel of the longer axis plus one, so consecutive dots are at most a pixel
  // apart.
  const int steps = static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))) + 1;
  for (int i = 0; i < steps; ++i) {
    // A zero-length line gives steps == 1, which is drawn as a single dot with no division by
    // zero.
    const double t = steps == 1 ? 0 : static_cast<double>(i) / (steps - 1);
    const int x = static_cast<int>(std::floor(x0 + (x1 - x0) * t));
    const int y = static_cast<int>(std::floor(y0 + (y1 - y0) * t));
    // The pen square is centred on the point; for an even pen the extra pixel goes right and down,
    // so pen 2 covers x to x + 1 and pen 3 covers x - 1 to x + 1.
    canvas.FillRect(x - (pen - 1) / 2, y - (pen - 1) / 2, pen, pen, c);
  }
}

double Hash(int x, int y, int seed) {
  // Unsigned 32-bit arithmetic, so overflow wraps in a defined way.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits divided by 2^24 give a value in [0, 1).
  return (h & 0xFFFFFF) / 16777216.0;
}

double SmoothNoise(double x, double y, int cell, int period, int seed) {
  // The pattern repeats every cells * cell pixels, which equals period only when cell divides it.
  const int cells = period / cell;
  const double gx = x / cell, gy = y / cell;
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  const double fx = gx - ix, fy = gy - iy;
  auto corner = [&](int i, int j) {
    // The double modulo wraps negative lattice indices into 0 to cells - 1.
    return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
  };
  // Smoothstep, 3t² - 2t³, so the blend has no kinks at cell borders.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * sx;
  const double low = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * sx;
  return top + (low - top) * sy;
}
