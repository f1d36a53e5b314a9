#pragma once
// Text in one face and size, drawn onto images without a background. The face is opened when
// first used: a screen pays only for the text it shows.

#include <memory>
#include <string>

#include "window/image.h"

struct _TTF_Font;

enum class FontFace { SansBold, SansRegular };

// Throws FatalFileError when the face's file cannot be read, so a missing font stops the game at
// its start, not later at the first text.
void CheckFontFile(FontFace face);

class Font {
 public:
  Font(FontFace face, int pixel_size);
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

  FontFace face_;
  int pixel_size_;
  mutable _TTF_Font* font_ = nullptr;
};
