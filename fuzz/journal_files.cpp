// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The data files a journal carries: put into the replay's folder exactly as the journal holds
// them, the absent ones removed, and nothing else left there.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "fuzz/run_folder.h"
#include "startup/session_journal.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  SessionJournal journal;
  try {
    journal = ReadJournalText(text, "journal");
  } catch (const std::runtime_error&) {
    return 0;
  }
  // Holds both data files, and nothing else, before each input.
  static const RunFolder folder("journal-files");
  for (const auto& entry : fs::directory_iterator(folder.path)) fs::remove_all(entry.path());
  for (const char* name : {"bestmoves", "speed"}) std::ofstream(folder.path / name) << "before";
  std::optional<fs::path> collection;
  try {
    collection = RestoreJournalFiles(journal, folder.path);
  } catch (const std::runtime_error&) {
    return 0;  // a file in the way of a folder, or the other way round: the replay says so
  }
  if (collection.has_value() != journal.collection.has_value()) std::abort();
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string name = fs::relative(entry.path(), folder.path).generic_string();
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (collection && entry.path() == *collection) {
      if (bytes != journal.collection->text) std::abort();
      continue;
    }
    const auto held = journal.files.find(name);
    if (held == journal.files.end()) {
      // Only the two data files that the journal leaves alone may be there, as they were; any
      // other is a temporary left behind or a file written where it does not belong.
      if ((name != "bestmoves" && name != "speed") || bytes != "before") std::abort();
    } else if (held->second != bytes) {
      std::abort();
    }
  }
  size_t expected = collection ? 1 : 0;
  for (const auto& [name, bytes] : journal.files) expected += bytes.has_value();
  for (const char* name : {"bestmoves", "speed"}) expected += journal.files.count(name) == 0;
  if (files != expected) std::abort();
  return 0;
}
