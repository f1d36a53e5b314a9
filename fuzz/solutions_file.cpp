// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solutions file: any bytes read as at most one line of move letters per level, and a save
// changes the saved level's line alone, whatever the file held.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/run_folder.h"
#include "startup/data_files.h"
#include "window/fatal_error.h"

namespace fs = std::filesystem;

namespace {

// One folder for the whole run, with a record file whose records are all still to be set;
// removed at the run's end.
struct Folder : RunFolder {
  Folder() : RunFolder("solutions") {
    Start s;
    s.DataDir = path;
    LoadBestMoves(s);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const Folder folder;
  Start s;
  s.DataDir = folder.path;
  std::ofstream(s.DataDir / kRecordFileName, std::ios::binary)
      << RecordFileText(std::vector<std::string>(kRecordLines + 1, kNoRecord));
  LoadBestMoves(s);
  // The first byte picks the level saved and its moves; the rest is the file as found.
  const int level = 1 + data[0] % kLevelCount;
  const std::string moves = std::string("udlrUDLR").substr(0, 1 + data[0] / kLevelCount % 8);
  std::ofstream(s.DataDir / kSolutionsFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
  const auto before = ReadSolutions(s);
  if (before.size() != static_cast<size_t>(kLevelCount + 1) || !before[0].empty()) std::abort();
  for (const std::string& line : before)
    if (line.find_first_not_of("udlrUDLR") != std::string::npos) std::abort();
  if (!SaveRecord(s, level, static_cast<int64_t>(moves.size()), moves)) std::abort();
  const auto after = ReadSolutions(s);
  for (int k = 1; k <= kLevelCount; ++k) {
    const auto i = static_cast<size_t>(k);
    if (after[i] != (k == level ? moves : before[i])) std::abort();
  }
  return 0;
}
