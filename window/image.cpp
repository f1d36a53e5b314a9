// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/image.h"

#include <algorithm>
#include <cstring>

Rect Rect::Intersect(const Rect& o) const {
  const int left = std::max(x, o.x), top = std::max(y, o.y);
  const int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

Rect Rect::Union(const Rect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  const int left = std::min(x, o.x), top = std::min(y, o.y);
  const int right = std::max(x + w, o.x + o.w), bottom = std::max(y + h, o.y + o.h);
  return {left, top, right - left, bottom - top};
}

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 3) {
  for (size_t i = 0; i < pixels_.size(); i += 3) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
  }
}

Rgb Image::At(int x, int y) const {
  const uint8_t* p = Row(y) + x * 3;
  return {p[0], p[1], p[2]};
}

void Image::Set(int x, int y, Rgb c) {
  uint8_t* p = Row(y) + x * 3;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

namespace {

// Sixteen bytes at a time: byte loops of unknown length are not vectorised at -O2, and masked
// tiles are most of what the finale draws. The blocks are read and written unaligned through
// memcpy; the last bytes of a row, fewer than sixteen, go one by one, so nothing past the row is
// touched. Source and destination never overlap (the masks and sheets are images of their own).
using Block = uint8_t __attribute__((vector_size(16)));

template <typename Op>
void CombineRow(uint8_t* d, const uint8_t* s, size_t bytes, Op op) {
  size_t i = 0;
  for (; i + sizeof(Block) <= bytes; i += sizeof(Block)) {
    Block a, b;
    std::memcpy(&a, d + i, sizeof a);
    std::memcpy(&b, s + i, sizeof b);
    a = op(a, b);
    std::memcpy(d + i, &a, sizeof a);
  }
  for (; i < bytes; ++i) d[i] = static_cast<uint8_t>(op(d[i], s[i]));
}

}  // namespace

void BitBlt(Image& dst, int dx, int dy, int w, int h, const Image& src, int sx, int sy,
            RasterOp op) {
  // Clip against the source, then shift the same cut onto the destination, and back.
  Rect from = Rect{sx, sy, w, h}.Intersect(src.bounds());
  Rect to = Rect{dx + from.x - sx, dy + from.y - sy, from.w, from.h}.Intersect(dst.bounds());
  if (to.Empty()) return;
  from = {sx + to.x - dx, sy + to.y - dy, to.w, to.h};
  const size_t bytes = static_cast<size_t>(to.w) * 3;
  for (int row = 0; row < to.h; ++row) {
    uint8_t* d = dst.Row(to.y + row) + to.x * 3;
    const uint8_t* s = src.Row(from.y + row) + from.x * 3;
    switch (op) {
      case RasterOp::Copy: std::copy(s, s + bytes, d); break;
      case RasterOp::And: CombineRow(d, s, bytes, [](auto a, auto b) { return a & b; }); break;
      case RasterOp::Xor: CombineRow(d, s, bytes, [](auto a, auto b) { return a ^ b; }); break;
    }
  }
}

void FillCorners(Image& image, int x1, int y1, int x2, int y2, Rgb colour) {
  const Rect area =
      Rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1}
          .Intersect(image.bounds());
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) image.Set(x, y, colour);
}

Image MaskOf(const Image& sheet) {
  Image mask(sheet.width(), sheet.height());
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      if (sheet.At(x, y) == Rgb{}) mask.Set(x, y, {255, 255, 255});
  return mask;
}
