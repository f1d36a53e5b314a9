// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text in one face and size, drawn onto images without a background. The face is opened when
// first used: a screen pays only for the text it shows.

#include <memory>
#include <string>

#include "window/font_file.h"
#include "window/image.h"

struct _TTF_Font;

enum class FontFace { SansBold, SansRegular };

// The file of a face, found and mapped when made, so a missing font stops the game at its
// start, not later at the first text.
class FaceFile : public MappedFontFile {
 public:
  explicit FaceFile(FontFace face);
};

class Font {
 public:
  Font(const FaceFile& file, int pixel_size);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int TextWidth(const std::string& text) const;
  int LineHeight() const;
  // Draws `text` with its top-left corner at (x, y), blended over what is there; returns the
  // area it may have touched, clipped to the image.
  Rect Draw(Image& image, int x, int y, const std::string& text, Rgb colour) const;

 private:
  _TTF_Font* Opened() const;

  const FaceFile& file_;
  int pixel_size_;
  mutable _TTF_Font* font_ = nullptr;
};
