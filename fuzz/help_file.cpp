// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help file: read into topics of paragraphs, whatever its bytes; what the reader promises of
// its paragraphs holds.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "window/help_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  const HelpTopics topics = ReadHelpText(text);
  using Kind = HelpParagraph::Kind;
  for (const auto& [number, topic] : topics) {
    if (number < 1 || (!topic.paragraphs.empty() && topic.paragraphs.back().kind == Kind::Gap))
      std::abort();
    for (const HelpParagraph& p : topic.paragraphs) {
      if (p.kind == Kind::Row && p.term.empty()) std::abort();
      const int linked = LinkedTopic(p, topics);
      if (linked != 0 && !topics.count(linked)) std::abort();
    }
  }
  return 0;
}
