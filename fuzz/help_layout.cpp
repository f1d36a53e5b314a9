// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's layout of any help text: every run stays within the page's width, every link
// points at a topic the text has and at rows the layout has.

#include "window/help_layout.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// A character of UTF-8, or a lone byte: what the layout shows even where it does not fit.
bool OneCharacter(const std::string& text) {
  for (size_t i = 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
  return !text.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks the page's width, from too narrow for a letter to wide.
  const int width = 1 + data[0] * 3;
  std::istringstream text(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  const HelpTopics topics = ReadHelpText(text);
  // Kept, so the fonts are opened once, not for every input.
  static const FaceFile bold(FontFace::SansBold), regular(FontFace::SansRegular);
  static const HelpFonts fonts(bold, regular, 1);
  constexpr int kLeft = 7;
  for (const auto& [number, topic] : topics) {
    const HelpLayout layout = LayOutTopic(topic, topics, fonts, kLeft, width);
    for (const HelpRun& run : layout.runs) {
      const Font& font = run.bold ? fonts.bold : fonts.body;
      if (run.x < kLeft || run.row < 0 || run.row >= layout.rows) std::abort();
      // A run too wide is allowed only where not even one letter fits.
      if (run.x + font.TextWidth(run.text) > kLeft + width && !OneCharacter(run.text)) std::abort();
      if (run.link >= static_cast<int>(layout.links.size())) std::abort();
    }
    for (const HelpLink& link : layout.links) {
      if (!topics.count(link.topic) || link.first_row > link.last_row ||
          link.last_row >= layout.rows)
        std::abort();
    }
  }
  return 0;
}
