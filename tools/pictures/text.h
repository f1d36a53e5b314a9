#pragma once
// Text rendered from the installed fonts into a coverage mask, painted later in any colours.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/pictures/canvas.h"

// Debian packages: fonts-klaudia-berenika (ornamental), fonts-liberation2 (serif).
inline constexpr const char* kOrnamentalFont =
    "/usr/share/fonts/truetype/klaudia-berenika/Berenika-Bold.ttf";
inline constexpr const char* kSerifFont =
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf";

// Coverage of one line of text, cropped to the inked pixels.
struct TextMask {
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;
  double At(int x, int y) const;
};

TextMask RenderText(const char* font_path, int pixel_size, const std::string& text);

// A mask made wider by `radius` pixels in every direction: the shape of an outline or a glow.
TextMask Grow(const TextMask& mask, int radius);

// Paints the mask with its top-left inked pixel at (x, y); colour(u, v) gets mask coordinates.
void PaintText(Canvas& canvas, const TextMask& mask, int x, int y,
               const std::function<Rgb(int, int)>& colour);
void PaintText(Canvas& canvas, const TextMask& mask, int x, int y, Rgb colour);
