// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/pictures/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

// Coverage is read as 0 anywhere outside the mask, so Grow and PaintText can sample past its edges
// without checks; inside, the stored byte 0..255 becomes 0.0..1.0.
double TextMask::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return coverage[y * width + x] / 255.0;
}

// Renders in opaque white with blending, so only the alpha channel carries the glyph shapes; the
// font is closed right after rendering, and a font that cannot be opened or text that cannot be
// rendered throws.
TextMask RenderText(const FontName& font_name, int pixel_size, const std::string& text) {
  const std::string path = FindFontFile(font_name).string();
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixel_size);
  if (!font) throw std::runtime_error("cannot open font " + path);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  TTF_CloseFont(font);
  if (!rendered) throw std::runtime_error("cannot render " + text);
  // The conversion fixes the layout to four bytes per pixel with alpha last, which the alpha
  // lambda's offset of x * 4 + 3 depends on.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);

  auto alpha = [&](int x, int y) {
    return static_cast<const uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
  };
  // Starting each bound at the opposite extreme lets the min/max scan find the inked box; right
  // stays -1 when no pixel has any alpha.
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      if (alpha(x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  TextMask mask;
  // With nothing inked, for example text of only spaces, the mask stays 0 by 0 with no coverage.
  if (right >= 0) {
    mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) mask.coverage.push_back(alpha(x, y));
  }
  SDL_FreeSurface(surface);
  return mask;
}

// Each output pixel takes the strongest coverage within a disc around the matching source pixel,
// and the output is shifted by radius; the bound r*r + r rounds the disc, so for radius 2 (limit
// 6) the offset (2,1) at 5 counts and (2,2) at 8 does not.
TextMask Grow(const TextMask& mask, int radius) {
  TextMask grown;
  grown.width = mask.width + 2 * radius;
  grown.height = mask.height + 2 * radius;
  grown.coverage.assign(grown.width * grown.height, 0);
  for (int y = 0; y < grown.height; ++y)
    for (int x = 0; x < grown.width; ++x) {
      double best = 0;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= radius * radius + radius)
            best = std::max(best, mask.At(x - radius + dx, y - radius + dy));
      grown.coverage[y * grown.width + x] = static_cast<uint8_t>(best * 255 + 0.5);
    }
  return grown;
}

// Coverage is the blend's opacity, and colour is called for every mask pixel, including those with
// no coverage.
void PaintText(Canvas& canvas, const TextMask& mask, int x, int y,
               const std::function<Rgb(int, int)>& colour) {
  for (int v = 0; v < mask.height; ++v)
    for (int u = 0; u < mask.width; ++u) canvas.Blend(x + u, y + v, colour(u, v), mask.At(u, v));
}

void PaintText(Canvas& canvas, const TextMask& mask, int x, int y, Rgb colour) {
  PaintText(canvas, mask, x, y, [colour](int, int) { return colour; });
}
