// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A session journal: read or refused; each entry written again reads back alike, and the help
// window's events are handled by the help viewer as a replay would hand them to it.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "startup/session_journal.h"
#include "window/help_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  SessionJournal journal;
  try {
    journal = ReadJournalText(text, "journal");
  } catch (const std::runtime_error&) {
    return 0;
  }
  std::istringstream help("#1 Contents\n  2  Playing\n#2 Playing\none\ntwo\n");
  // Kept, so its fonts are opened once, not for every input.
  static const FaceFile bold(FontFace::SansBold), regular(FontFace::SansRegular);
  static HelpViewer viewer(bold, regular);
  viewer.Show(help, kHelpContents, 0, 1);
  for (const JournalEntry& entry : journal.entries) {
    const std::string line = FormatJournalEntry(entry);
    const auto again = ParseJournalEntry(line);
    if (!again || FormatJournalEntry(*again) != line) std::abort();
    if (entry.kind == JournalEntry::Kind::Event && entry.event.window == WindowId::Help)
      viewer.HandleEvent(entry.event);
  }
  return 0;
}
