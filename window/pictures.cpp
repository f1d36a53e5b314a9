// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "window/fatal_error.h"

// Surfaces not already in RGB24 are converted first. Rows are then copied one by one, because a
// surface's pitch can be larger than the w*3 bytes each row holds.
Image LoadPicture(const std::filesystem::path& assets_dir, const std::string& name) {
  const std::string path = (assets_dir / name).string();
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw FatalFileError("Picture " + path + " could not be loaded: " + IMG_GetError());
  // Pictures of 8-bit RGB come in the image's own layout: converting would only copy them.
  SDL_Surface* rgb = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_RGB24) {
    rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    // The loaded surface is freed whether or not conversion succeeds, so only rgb is left to free.
    SDL_FreeSurface(loaded);
    if (!rgb)
      throw FatalFileError("Picture " + path + " could not be converted: " + SDL_GetError());
  }
  Image image(rgb->w, rgb->h);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
    std::copy(row, row + rgb->w * 3, image.Row(y));
  }
  SDL_FreeSurface(rgb);
  return image;
}

void SavePicture(const Image& image, const std::filesystem::path& path) {
  Image copy = image;  // SDL wants a mutable pixel pointer
  // The surface borrows copy's pixels from Row(0) with a pitch of width*3, so copy has to outlive
  // it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      copy.Row(0), copy.width(), copy.height(), 24, copy.width() * 3, SDL_PIXELFORMAT_RGB24);
  // A null surface skips the save and counts as a failure.
  const bool ok = surface && IMG_SavePNG(surface, path.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok)
    throw FatalFileError("Picture " + path.string() + " could not be written: " + IMG_GetError());
}

void ReleaseThreadPictureState() { SDL_TLSCleanup(); }
