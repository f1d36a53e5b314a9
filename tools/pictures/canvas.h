// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An RGBA picture in memory, with the few drawing operations the artwork is made of.

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// Linear mix of two colours; t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// The colour made lighter (amount > 0) or darker (amount < 0), amount in -1..1.
Rgb Shade(Rgb c, double amount);

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill = kBlack, uint8_t alpha = 255);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgb At(int x, int y) const;
  uint8_t AlphaAt(int x, int y) const;
  // Writes outside the picture are dropped, so shapes may overhang its edges.
  void Set(int x, int y, Rgb c, uint8_t alpha = 255);
  // Paints c over the pixel with the given coverage (0..1).
  void Blend(int x, int y, Rgb c, double coverage);
  void FillRect(int x, int y, int w, int h, Rgb c);
  void Copy(const Canvas& from, int x, int y);

  // PNG, 8 bits per channel; with alpha only when asked, so opaque pictures stay RGB.
  void SavePng(const std::string& path, bool with_alpha = false) const;

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
  std::vector<uint8_t> alpha_;
};
