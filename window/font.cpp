// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "window/fatal_error.h"
#include "window/font_file.h"

namespace {

// Any face other than SansBold gets the Regular file; both give the path where the package
// installs the file, which is tried before fontconfig.
FontName NameOf(FontFace face) {
  if (face == FontFace::SansBold)
    return {"Liberation Sans", "Bold", "fonts-liberation2",
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"};
  return {"Liberation Sans", "Regular", "fonts-liberation2",
          "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"};
}

}  // namespace

FaceFile::FaceFile(FontFace face) : MappedFontFile(NameOf(face)) {}

// Only the reference and the size are stored, so the FaceFile must outlive the Font. Nothing is
// opened until the first call that needs the face.
Font::Font(const FaceFile& file, int pixel_size) : file_(file), pixel_size_(pixel_size) {}

Font::~Font() {
  if (font_) TTF_CloseFont(font_);
}

// Opens the face on first use and keeps it in the mutable font_, so const methods can open it.
// SDL_ttf is started here if no one has started it, and the face is read from the mapped file's
// memory, which the FaceFile still owns.
_TTF_Font* Font::Opened() const {
  if (font_) return font_;
  if (!TTF_WasInit() && TTF_Init() != 0)
    throw FatalFileError(std::string("Could not start the font library: ") + TTF_GetError());
  font_ = TTF_OpenFontRW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())), 1,
                         pixel_size_);
  if (!font_) throw FatalFileError(std::string("A font could not be opened: ") + TTF_GetError());
  return font_;
}

int Font::TextWidth(const std::string& text) const {
  int w = 0, h = 0;
  // Empty text, or a failed measurement, counts as zero wide; for empty text the face is never
  // opened.
  if (text.empty() || TTF_SizeUTF8(Opened(), text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int Font::LineHeight() const { return TTF_FontLineSkip(Opened()); }

Rect Font::Draw(Image& image, int x, int y, const std::string& text, Rgb colour) const {
  if (text.empty()) return {};
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended(Opened(), text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
  if (!rendered) return {};
  // Converting to ARGB8888 puts alpha in the top byte of each 32-bit pixel, which the blend below
  // reads with >> 24.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return {};
  // Clipping keeps the source offset: text 100 px wide drawn at x -20 gives an area from x 0 that
  // is 80 wide, read from source column px - x = 20 onward.
  const Rect area = Rect{x, y, argb->w, argb->h}.Intersect(image.bounds());
  for (int py = area.y; py < area.y + area.h; ++py) {
    const auto* src = static_cast<const uint32_t*>(argb->pixels) + (py - y) * (argb->pitch / 4);
    for (int px = area.x; px < area.x + area.w; ++px) {
      const uint32_t a = src[px - x] >> 24;
      if (a == 0) continue;
      const Rgb under = image.At(px, py);
      auto mix = [a](uint8_t fg, uint8_t bg) {
        // A rounded blend by coverage: with a = 128, fg 255 and bg 0, the result is (32640 + 127)
        // / 255 = 128.
        return static_cast<uint8_t>((fg * a + bg * (255 - a) + 127) / 255);
      };
      image.Set(px, py, {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b)});
    }
  }
  SDL_FreeSurface(argb);
  return area;
}
