// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The data files a journal carries: put into the replay's folder exactly as the journal holds
// them, the absent ones removed, and nothing else left there.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  // Holds both data files before each input.
  static const RunFolder folder("journal-files");
  for (const char* name : {"bestmoves", "speed"}) std::ofstream(folder.path / name) << "before";
  RestoreJournalFiles(journal, folder.path);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder.path)) {
    ++files;
    const std::string name = entry.path().filename().string();
    if (name != "bestmoves" && name != "speed") std::abort();  // a temporary left behind
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto held = journal.files.find(name);
    if (held == journal.files.end() ? bytes != "before" : held->second != bytes) std::abort();
  }
  int expected = 0;
  for (const char* name : {"bestmoves", "speed"}) {
    const auto held = journal.files.find(name);
    expected += held == journal.files.end() || held->second.has_value();
  }
  if (files != expected) std::abort();
  return 0;
}
