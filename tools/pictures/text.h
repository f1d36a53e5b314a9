// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text rendered from the installed fonts into a coverage mask, painted later in any colours.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/pictures/canvas.h"
#include "window/font_file.h"

inline constexpr FontName kOrnamentalFont{"Berenika", "Bold", "fonts-klaudia-berenika"};
inline constexpr FontName kSerifFont{"Liberation Serif", "Bold", "fonts-liberation2"};

// Coverage of one line of text, cropped to the inked pixels.
struct TextMask {
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;
  double At(int x, int y) const;
};

TextMask RenderText(const FontName& font_name, int pixel_size, const std::string& text);

// A mask made wider by `radius` pixels in every direction: the shape of an outline or a glow.
TextMask Grow(const TextMask& mask, int radius);

// Paints the mask with its top-left inked pixel at (x, y); colour(u, v) gets mask coordinates.
void PaintText(Canvas& canvas, const TextMask& mask, int x, int y,
               const std::function<Rgb(int, int)>& colour);
void PaintText(Canvas& canvas, const TextMask& mask, int x, int y, Rgb colour);
