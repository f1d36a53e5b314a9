// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/image.h"

#include <gtest/gtest.h>

namespace {

// An image of w by h pixels, every one of colour c.
Image Filled(int w, int h, Rgb c) { return Image(w, h, c); }

// Each case gives the op, the destination and source colours and the result: 0xF0 & 0x3C is 0x30,
// 0xF0 ^ 0x3C is 0xCC.
TEST(RasterTest, CopyAndXorCombineChannelByChannel) {
  const struct {
    RasterOp op;
    Rgb dst, src, result;
  } cases[] = {
      {RasterOp::Copy, {1, 2, 3}, {200, 100, 50}, {200, 100, 50}},
      {RasterOp::And, {0xF0, 0x0F, 0xFF}, {0x3C, 0x3C, 0x00}, {0x30, 0x0C, 0x00}},
      {RasterOp::Xor, {0xF0, 0x0F, 0xFF}, {0x3C, 0x3C, 0x00}, {0xCC, 0x33, 0xFF}},
  };
  for (const auto& c : cases) {
    Image dst = Filled(4, 4, c.dst);
    // Arguments are destination, its x and y, width, height, source, its x and y, and op: a 2 by 2
    // block lands at (1, 1).
    BitBlt(dst, 1, 1, 2, 2, Filled(2, 2, c.src), 0, 0, c.op);
    EXPECT_EQ(dst.At(1, 1), c.result);
    EXPECT_EQ(dst.At(2, 2), c.result);
    EXPECT_EQ(dst.At(0, 0), c.dst) << "outside the rectangle nothing changes";
    EXPECT_EQ(dst.At(3, 3), c.dst);
  }
}

// Rows are combined several bytes at a time: every pixel of rows of any width and start, and
// their last pixel at the image's very end, must come out as one channel at a time would give.
TEST(RasterTest, AndAndXorAgreeWithChannelByChannelOnAnyRowLength) {
  // Channel values come from x, y and seed and wrap in uint8_t, so neighbouring pixels and the two
  // images differ.
  auto patterned = [](int w, int h, int seed) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        image.Set(x, y,
                  {static_cast<uint8_t>(x * 37 + y * 11 + seed), static_cast<uint8_t>(x * 5 + seed),
                   static_cast<uint8_t>(y * 91 + x + seed)});
    return image;
  };
  // With sx = 29 - dx and w at most 12, sx + w stays at most 41, so the rectangle always fits
  // inside the source.
  const Image src = patterned(41, 3, 7);
  for (const RasterOp op : {RasterOp::And, RasterOp::Xor}) {
    for (int w = 1; w <= 12; ++w) {
      for (int dx = 0; dx <= 3; ++dx) {
        // With the image dx + w wide, the rectangle's last row, y 2, ends at the image's final
        // pixel.
        const int width = dx + w;  // the rectangle ends at the right edge of the image
        Image dst = patterned(width, 3, 200);
        const Image before = dst;
        BitBlt(dst, dx, 1, w, 2, src, 29 - dx, 0, op);
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < width; ++x) {
            Rgb want = before.At(x, y);
            if (x >= dx && y >= 1) {
              // Destination x takes source column sx + (x - dx), that is 29 - dx + x - dx, and row
              // y - 1, because dy is 1.
              const Rgb s = src.At(29 - dx + x - dx, y - 1);
              want =
                  op == RasterOp::And
                      ? Rgb{static_cast<uint8_t>(want.r & s.r), static_cast<uint8_t>(want.g & s.g),
                            static_cast<uint8_t>(want.b & s.b)}
                      : Rgb{static_cast<uint8_t>(want.r ^ s.r), static_cast<uint8_t>(want.g ^ s.g),
                            static_cast<uint8_t>(want.b ^ s.b)};
            }
            // ASSERT stops at the first wrong pixel instead of reporting a whole grid.
            ASSERT_EQ(dst.At(x, y), want) << "w " << w << ", dx " << dx << ", at " << x << "," << y;
          }
      }
    }
  }
}

TEST(RasterTest, ClipsToBothImages) {
  // Source pixel (x, y) is {10x, 10y, 1}, so a probed colour tells which source pixel landed
  // there.
  Image src(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      src.Set(x, y, {static_cast<uint8_t>(10 * x), static_cast<uint8_t>(10 * y), 1});
  // Examples: at dx = dy = -2 destination (0, 0) gets source (2, 2), {20, 20, 1}; with sx = sy =
  // -1 destination (1, 1) gets source (0, 0); from sx = sy = 3 only source (3, 3) is copied, to
  // (0, 0).
  const struct {
    const char* name;
    int dx, dy, w, h, sx, sy;
    int probe_x, probe_y;  // a destination pixel that must have been written
    Rgb expected;
  } cases[] = {
      {"negative destination", -2, -2, 4, 4, 0, 0, 0, 0, {20, 20, 1}},
      {"past the destination's end", 3, 3, 4, 4, 0, 0, 3, 3, {0, 0, 1}},
      {"negative source", 0, 0, 4, 4, -1, -1, 1, 1, {0, 0, 1}},
      {"past the source's end", 0, 0, 4, 4, 3, 3, 0, 0, {30, 30, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Image dst(4, 4, {99, 99, 99});
    BitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, RasterOp::Copy);
    EXPECT_EQ(dst.At(c.probe_x, c.probe_y), c.expected);
  }
  // Wholly outside: nothing written, nothing read.
  Image dst(4, 4, {99, 99, 99});
  // Both calls lie wholly outside one of the images, so the destination stays all 99.
  BitBlt(dst, 10, 10, 4, 4, src, 0, 0, RasterOp::Copy);
  BitBlt(dst, 0, 0, 4, 4, src, 10, 0, RasterOp::Copy);
  EXPECT_EQ(dst, Image(4, 4, {99, 99, 99}));
  // A source rectangle clipped on the left lands where its kept part belongs.
  BitBlt(dst, 0, 0, 4, 1, src, -1, 0, RasterOp::Copy);
  // Source x -1 does not exist, so destination (0, 0) keeps 99; each kept pixel shifts by one: (1,
  // 0) gets source (0, 0) and (3, 0) gets source (2, 0), {20, 0, 1}.
  EXPECT_EQ(dst.At(0, 0), (Rgb{99, 99, 99}));
  EXPECT_EQ(dst.At(1, 0), (Rgb{0, 0, 1}));
  EXPECT_EQ(dst.At(3, 0), (Rgb{20, 0, 1}));
}

// A new image is black, so pixel 0 turns white; {0, 0, 1} is not exactly black and gives black, so
// only all-zero channels count.
TEST(RasterTest, MaskIsWhiteExactlyWhereTheSheetIsBlack) {
  Image sheet(3, 1);
  sheet.Set(1, 0, {0, 0, 1});
  sheet.Set(2, 0, {30, 30, 30});
  const Image mask = MaskOf(sheet);
  EXPECT_EQ(mask.At(0, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(mask.At(1, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(mask.At(2, 0), (Rgb{0, 0, 0}));
}

// The corners may come in either order and both are filled: (3, 3) to (1, 1) covers 1..3. The
// second call is clipped to the image and fills only (0, 0).
TEST(RasterTest, FillIncludesBothCornersAndClips) {
  Image image(5, 5);
  FillCorners(image, 3, 3, 1, 1, {7, 7, 7});
  EXPECT_EQ(image.At(1, 1), (Rgb{7, 7, 7}));
  EXPECT_EQ(image.At(3, 3), (Rgb{7, 7, 7}));
  EXPECT_EQ(image.At(4, 4), (Rgb{0, 0, 0}));
  FillCorners(image, -10, -10, 0, 0, {9, 9, 9});
  EXPECT_EQ(image.At(0, 0), (Rgb{9, 9, 9}));
  EXPECT_EQ(image.At(1, 0), (Rgb{0, 0, 0}));
}

}  // namespace
