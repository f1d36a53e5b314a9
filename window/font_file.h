#pragma once
// Font files found through fontconfig by family and style, wherever the system keeps them.

#include <filesystem>
#include <string>

struct FontName {
  const char* family;   // "Liberation Sans"
  const char* style;    // "Bold"
  const char* package;  // the Debian package that brings it, named when it is missing
};

// The file of the font. fontconfig offers another family where the one asked for is missing, so
// the match is checked; a missing font is a FatalFileError naming the font and its package.
std::filesystem::path FindFontFile(const FontName& font);
