// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/bookmarks.h"

#include <map>
#include <sstream>

#include "startup/atomic_file.h"
#include "startup/data_files.h"

namespace fs = std::filesystem;

namespace {

const std::string kShown = "the file of bookmarks " + std::string(kBookmarksFileName);
// Written in place of an empty move list, which >> could not read back as a second word.
constexpr const char* kAtStart = "-";  // a bookmark on the level's start

// One line a level: its key and the moves to its bookmark.
std::map<std::string, std::string> ReadAll(const fs::path& file) {
  std::map<std::string, std::string> marks;
  // When ReadDataFile gives nothing, no bookmarks are known and the map starts empty.
  const auto text = ReadDataFile(file, kShown);
  if (!text) return marks;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key, moves;
    if (!(words >> key >> moves)) continue;
    if (moves == kAtStart) moves.clear();
    // Lines with any other letter are dropped, and a later line for the same key replaces an
    // earlier one.
    if (moves.find_first_not_of("udlrUDLR") == std::string::npos) marks[key] = moves;
  }
  return marks;
}

}  // namespace

std::optional<std::string> ReadBookmark(const Start& s, const std::string& key) {
  // Reads without the lock; a save in progress replaces the file whole, so the read sees either
  // the old file or the new one.
  const auto marks = ReadAll(s.DataDir / kBookmarksFileName);
  const auto found = marks.find(key);
  if (found == marks.end()) return std::nullopt;
  return found->second;
}

void SaveBookmark(const Start& s, const std::string& key, const std::string& moves) {
  const fs::path file = s.DataDir / kBookmarksFileName;
  // The lock sits on a separate ".lock" file and is held until return, so no other game's read,
  // merge and write can fall between this one's.
  FileLock lock(fs::path(file) += ".lock", kShown);
  RemoveStaleTemporaries(file);
  auto marks = ReadAll(file);
  marks[key] = moves;
  std::string text;
  // The map keeps keys sorted, so the file is written in key order, with CRLF line ends and "-"
  // for a bookmark at the start.
  for (const auto& [k, m] : marks) text += k + " " + (m.empty() ? kAtStart : m) + "\r\n";
  WriteFileAtomically(file, text, kShown);
}
