// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Font files: where the Debian package puts the face, or else wherever fontconfig finds it.

#include <cstddef>
#include <filesystem>
#include <string>

struct FontName {
  const char* family;   // "Liberation Sans"
  const char* style;    // "Bold"
  const char* package;  // the Debian package that brings it, named when it is missing
  // Where that package installs the file; looked at first, as starting fontconfig slows the
  // game's start.
  const char* installed = nullptr;
};

// The file of the font. fontconfig offers another family where the one asked for is missing, so
// the match is checked; a missing font is a FatalFileError naming the font and its package.
std::filesystem::path FindFontFile(const FontName& font);

// A font's file mapped into memory: every size opened from it shares the one copy, and only the
// pages that glyphs are read from are loaded. Throws FatalFileError when it cannot be read.
class MappedFontFile {
 public:
  explicit MappedFontFile(const FontName& font);
  ~MappedFontFile();
  MappedFontFile(const MappedFontFile&) = delete;
  MappedFontFile& operator=(const MappedFontFile&) = delete;

  const void* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
};
