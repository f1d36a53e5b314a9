// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/assets/png_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

PngPicture LoadPng(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw std::runtime_error("cannot load " + path.string() + ": " + IMG_GetError());
  // Converting to RGBA32 puts every pixel in four bytes in r, g, b, a order, whatever layout the
  // PNG itself used.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  PngPicture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, which may exceed four bytes per pixel; pixels are pushed row
    // after row to match At's y * width + x.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      picture.pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
  }
  SDL_FreeSurface(rgba);
  return picture;
}
