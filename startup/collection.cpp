// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/collection.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "core/level.h"
#include "solver/plain_text.h"
#include "startup/chooser_files.h"
#include "startup/data_files.h"
#include "startup/level_records.h"
#include "startup/text_file.h"
#include "window/fatal_error.h"

namespace fs = std::filesystem;

namespace {

// The 32-bit FNV-1a hash of the text's bytes, each byte taken unsigned so that high bytes are not
// sign-extended; the multiply wraps modulo 2^32.
uint32_t Fnv1a(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// A level's par from its "Moves" field. A missing field, text that does not start with a number,
// or a number outside int range makes std::stoi throw, and the par becomes 0. A negative value is
// also raised to 0, so "-5" gives 0 and "12abc" gives 12.
int ParOf(const TextLevel& level) {
  const auto moves = level.fields.find("Moves");
  if (moves == level.fields.end()) return 0;
  try {
    return std::max(0, std::stoi(moves->second));
  } catch (const std::exception&) {
    return 0;
  }
}

// Title and par are copied even when the level is faulty, so the chooser can still list it. Reader
// errors are used as they stand and checked first; placement faults get a "line N: " prefix.
// Terrain stays empty whenever a fault is set, and CollectionToOpen relies on that.
SetLevel FromText(const TextLevel& text) {
  SetLevel level;
  level.title = text.title;
  level.par = ParOf(text);
  const std::string where = "line " + std::to_string(text.line) + ": ";
  if (!text.errors.empty()) {
    level.fault = text.errors.front();
    return level;
  }
  const Placement placed = PlaceInGrid(text.rows);
  const std::string fault = Refusal(placed);
  // Only an empty refusal fills the terrain, key and size; otherwise they keep the values they
  // were built with.
  if (fault.empty()) {
    level.terrain = FileFromGrid(placed.grid);
    level.key = BoardKey(BoardRows(placed.grid));
    level.columns = placed.grid.columns;
    level.rows = placed.grid.rows;
  } else {
    level.fault = where + fault;
  }
  return level;
}

}  // namespace

// The file's stem is cut to 40 kept characters, and anything but letters, digits, '-' or '_'
// becomes '_'. For example, "My Set!.txt" gives "My_Set_-" followed by the hash. Because the hash
// covers the whole text, an edited collection usually gets a folder of its own.
fs::path CollectionFolder(const fs::path& file, const std::string& text) {
  std::string name;
  for (const char c : file.stem().string()) {
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    if (name.size() < 40) name += plain ? c : '_';
  }
  if (name.empty()) name = "collection";
  // Room for 8 hex digits and the terminator; %08x pads with zeros, so 0x1f is written as
  // "0000001f".
  char hash[9];
  std::snprintf(hash, sizeof hash, "%08x", Fnv1a(text));
  return fs::path("collections") / (name + "-" + hash);
}

CollectionOpening CollectionFromText(const std::string& text, const fs::path& file,
                                     const fs::path& data_dir) {
  const TextReading reading = ReadPlainText(text);
  // Only whole-text errors refuse the collection, and only the first is reported; a fault in one
  // level stays with that level.
  if (!reading.errors.empty()) return {nullptr, file.string() + " " + reading.errors.front()};
  auto set = std::make_shared<LevelSet>();
  // Without a title in the text, the name falls back to the file name, extension included.
  set->name = reading.title.empty() ? file.filename().string() : reading.title;
  set->source = file;
  set->file_records_dir = data_dir / CollectionFolder(file, text);
  set->levels.reserve(reading.levels.size());
  for (const TextLevel& level : reading.levels) set->levels.push_back(FromText(level));
  return {std::move(set), ""};
}

CollectionOpening OpenCollectionFile(const fs::path& file, const fs::path& data_dir,
                                     const TextFileReader& read) {
  TextFileReading reading = read(file);
  if (!reading.fault.empty()) return {nullptr, file.string() + " " + reading.fault};
  std::error_code error;
  // The error_code overload of fs::absolute does not throw.
  return CollectionFromText(reading.bytes, fs::absolute(file, error), data_dir);
}

// Each of the kLevelCount boards must be exactly kLevelBytes long; a missing or short file leaves
// that level with empty terrain and a fault.
LevelSet ShippedLevelSet(const Start& s) {
  LevelSet set;
  set.name = "Korvalith";
  set.levels.resize(kLevelCount);
  for (int n = 1; n <= kLevelCount; ++n) {
    SetLevel& level = set.levels[static_cast<size_t>(n - 1)];
    const std::string path = LevelFilePath(s, n);
    std::ifstream in(s.ProgramDir / path, std::ios::binary);
    std::string bytes(kLevelBytes, '\0');
    in.read(bytes.data(), kLevelBytes);
    if (in.gcount() == kLevelBytes)
      level.terrain = std::move(bytes);
    else
      level.fault = "Level file " + path + " is missing or short.";
  }
  const TextReading reading =
      ReadPlainText(ReadTextFile(s.ProgramDir / "levels" / "levels.txt").bytes);
  // The loop stops at the shorter of the two lists, so a levels.txt with more or fewer levels
  // never indexes past either one.
  for (size_t k = 0; k < reading.levels.size() && k < set.levels.size(); ++k) {
    set.levels[k].title = reading.levels[k].title;
    set.levels[k].par = ParOf(reading.levels[k]);
  }
  return set;
}

void PlayCollection(Start& s, std::shared_ptr<const LevelSet> set) {
  // The records are carried over before the set is installed; s.Collection then shares ownership
  // of the set.
  CarryOverFolderRecords(s, *set);
  s.Collection = std::move(set);
}

CommandLineCollection CollectionToOpen(const fs::path& file, int level, const fs::path& data_dir) {
  CollectionOpening opened = OpenCollectionFile(file, data_dir);
  if (!opened.set) return {nullptr, opened.error};
  const auto count = static_cast<int>(opened.set->levels.size());
  // Level 0 means the chooser and 1 to count are levels. With 3 levels, --level 5 gives "... has 3
  // levels; there is no level 5".
  if (level < 0 || level > count)
    return {nullptr, file.string() + " has " + std::to_string(count) +
                         " levels; there is no level " + std::to_string(level)};
  if (level > 0) {
    const SetLevel& chosen = opened.set->levels[static_cast<size_t>(level - 1)];
    // Only a chosen level is checked; level 0 opens the chooser even when every level is faulty.
    if (chosen.terrain.empty())
      return {nullptr, file.string() + ": level " + std::to_string(level) +
                           " cannot be played: " + chosen.fault};
  }
  return {std::move(opened.set), ""};
}

void OpenFirst(Start& s, std::shared_ptr<const LevelSet> set, int level) {
  // The source path is copied before the set is moved into PlayCollection.
  const fs::path source = set->source;
  PlayCollection(s, std::move(set));
  RememberCollection(s, source);
  if (level > 0) {
    s.Level = level - 1;
    s.FloorTile = static_cast<uint8_t>(FloorTileOfLevel(level - 1));
    s.FirstScreen = Start::Opening::Level;
  } else {
    s.FirstScreen = Start::Opening::Chooser;
  }
}
