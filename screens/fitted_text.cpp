// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/fitted_text.h"

#include <vector>

namespace {

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

// BUGFIX: a title was cut a character at a time and measured whole after each cut, so a long one
// held the chooser for seconds; now it is first cut to as many characters as the room has pixels
// (no character a font shows is narrower than one), and the cut is found by halving.
std::string FittedText(const std::string& text, int width, const TextWidthOf& text_width) {
  std::vector<size_t> cuts;  // where each character starts, then the end of the last one kept
  for (size_t i = 0; i < text.size() && static_cast<int>(cuts.size()) <= width; ++i)
    if (StartsCharacter(text[i])) cuts.push_back(i);
  const bool whole = static_cast<int>(cuts.size()) <= width;
  if (whole && text_width(text) <= width) return text;
  if (whole) cuts.push_back(text.size());
  // A longer start is no narrower, so the longest that fits is found by halving.
  size_t fits = 0, over = cuts.size();
  while (over - fits > 1) {
    const size_t middle = (fits + over) / 2;
    if (text_width(text.substr(0, cuts[middle]) + "...") <= width)
      fits = middle;
    else
      over = middle;
  }
  return text.substr(0, cuts[fits]) + "...";
}
