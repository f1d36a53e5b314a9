// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A PNG file read into plain RGBA bytes, for checking pictures pixel by pixel.

#include <cstdint>
#include <filesystem>
#include <vector>

struct Pixel {
  uint8_t r, g, b, a;
  bool IsBlack() const { return r == 0 && g == 0 && b == 0; }
};

struct PngPicture {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
  Pixel At(int x, int y) const { return pixels[y * width + x]; }
};

// Throws when the file is missing or no PNG.
PngPicture LoadPng(const std::filesystem::path& path);
