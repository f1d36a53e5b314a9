// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// 8-bit RGB images and the three raster operations that all game drawing is made of.

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  Rect Intersect(const Rect& o) const;
  Rect Union(
      const Rect& o) const;  // the smallest rectangle holding both; an empty one adds nothing
  friend bool operator==(const Rect&, const Rect&) = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgb fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  Rgb At(int x, int y) const;
  void Set(int x, int y, Rgb c);
  uint8_t* Row(int y) {
    return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 3;
  }
  const uint8_t* Row(int y) const {
    return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 3;
  }
  friend bool operator==(const Image&, const Image&) = default;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

enum class RasterOp { Copy, And, Xor };

// Combines the w x h rectangle of `src` at (sx, sy) into `dst` at (dx, dy), channel by channel.
// Clipped to both images: nothing outside either is read or written.
void BitBlt(Image& dst, int dx, int dy, int w, int h, const Image& src, int sx, int sy,
            RasterOp op);

// Fills the rectangle between two corners, both included, clipped to the image.
void FillCorners(Image& image, int x1, int y1, int x2, int y2, Rgb colour);

// White where the sheet is exactly black, black everywhere else: the sheet's transparency.
Image MaskOf(const Image& sheet);
