// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/pictures/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// lround rounds to nearest, halves away from zero, and the clamp saturates instead of wrapping.
// For example, -3.6 becomes 0 and 255.5 becomes 255.
uint8_t Channel(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

// Each channel is interpolated separately on its byte value. With a.r = 100, b.r = 200 and t =
// 0.25, the result is 125.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t),
          Channel(a.b + (b.b - a.b) * t)};
}

// For example, amount 0.1 on a channel of 200 gives 200 + 55 × 0.1 = 205.5, which rounds to 206.
Rgb Shade(Rgb c, double amount) {
  return amount >= 0 ? Mix(c, kWhite, amount) : Mix(c, kBlack, -amount);
}

// Colour and alpha are kept in parallel row-major arrays, indexed y * width + x.
Canvas::Canvas(int width, int height, Rgb fill, uint8_t alpha)
    : width_(width),
      height_(height),
      pixels_(width * height, fill),
      alpha_(width * height, alpha) {}

// Reads outside give black, and AlphaAt gives 0, so a shifted Copy never reads past the arrays.
Rgb Canvas::At(int x, int y) const { return Inside(x, y) ? pixels_[y * width_ + x] : kBlack; }

uint8_t Canvas::AlphaAt(int x, int y) const { return Inside(x, y) ? alpha_[y * width_ + x] : 0; }

void Canvas::Set(int x, int y, Rgb c, uint8_t alpha) {
  if (!Inside(x, y)) return;
  pixels_[y * width_ + x] = c;
  alpha_[y * width_ + x] = alpha;
}

void Canvas::Blend(int x, int y, Rgb c, double coverage) {
  if (!Inside(x, y) || coverage <= 0) return;
  // Only colour is mixed; alpha keeps its value, and coverage above 1 is capped.
  pixels_[y * width_ + x] = Mix(pixels_[y * width_ + x], c, std::min(coverage, 1.0));
}

// Clipping comes from Set, and a zero or negative w or h draws nothing.
void Canvas::FillRect(int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

// The source's alpha replaces the destination's, with no blending.
void Canvas::Copy(const Canvas& from, int x, int y) {
  for (int j = 0; j < from.height(); ++j)
    for (int i = 0; i < from.width(); ++i) Set(x + i, y + j, from.At(i, j), from.AlphaAt(i, j));
}

void Canvas::SavePng(const std::string& path, bool with_alpha) const {
  const Uint32 format = with_alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, with_alpha ? 32 : 24, format);
  if (!surface) throw std::runtime_error(SDL_GetError());
  auto* bytes = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < height_; ++y) {
    // Rows start at the surface's pitch, which may be wider than width times the bytes per pixel.
    uint8_t* row = bytes + y * surface->pitch;
    for (int x = 0; x < width_; ++x) {
      const Rgb c = At(x, y);
      *row++ = c.r;
      *row++ = c.g;
      *row++ = c.b;
      if (with_alpha) *row++ = AlphaAt(x, y);
    }
  }
  const int result = IMG_SavePNG(surface, path.c_str());
  // Freed before the check, so a failed write throws without keeping the surface.
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}
