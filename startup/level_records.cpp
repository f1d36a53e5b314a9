// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/level_records.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "startup/atomic_file.h"

namespace fs = std::filesystem;

namespace {

// The name the file helpers use in their messages about this file.
const std::string kShown = "the record file " + std::string(kLevelRecordsFileName);
constexpr const char* kNoSolution = "-";  // a record kept without its moves

using KeyedBests = std::map<std::string, LevelBest>;

// Exactly 16 lower-case hex digits, the form BoardKey writes; a line whose key has upper-case
// digits is passed over.
bool IsKey(const std::string& word) {
  return word.size() == 16 && word.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// At most nine digits, so the count stays below 10^9 and fits a 32-bit int.
bool IsCount(const std::string& word) {
  return !word.empty() && word.size() <= 9 &&
         word.find_first_not_of("0123456789") == std::string::npos;
}

// Either "-" or only the letters u, d, l and r in either case; a capital is a push (see PushesOf).
bool IsSolution(const std::string& word) {
  return !word.empty() &&
         (word == kNoSolution || word.find_first_not_of("udlrUDLR") == std::string::npos);
}

// An empty solution is stored as "-" so that every line keeps its five words; these two convert
// each way.
std::string SolutionOf(const std::string& word) { return word == kNoSolution ? "" : word; }
std::string WordOf(const std::string& solution) {
  return solution.empty() ? kNoSolution : solution;
}

KeyedBests ReadKeyed(const fs::path& file) {
  const auto text = ReadDataFile(file, kShown);
  return text ? LevelRecordsFromText(*text) : KeyedBests{};
}

// A moves record's solution is a solution with its own pushes, which may be fewer.
LevelBest WithPushesOfItsMoves(LevelBest best) {
  // Example: a moves record whose solution holds 8 capitals, against a pushes record of 10, makes
  // the pushes record 8 with that solution.
  if (!best.moves_solution.empty() && PushesOf(best.moves_solution) < RecordValue(best.pushes)) {
    best.pushes = std::to_string(PushesOf(best.moves_solution));
    best.pushes_solution = best.moves_solution;
  }
  return best;
}

// Takes each of `from`'s records that is lower; tells whether any was.
bool TakeLower(LevelBest& into, const LevelBest& from) {
  // Moves and pushes are judged separately, and each carries its own solution; a tie keeps `into`.
  bool changed = false;
  if (RecordValue(from.moves) < RecordValue(into.moves)) {
    into.moves = from.moves;
    into.moves_solution = from.moves_solution;
    changed = true;
  }
  if (RecordValue(from.pushes) < RecordValue(into.pushes)) {
    into.pushes = from.pushes;
    into.pushes_solution = from.pushes_solution;
    changed = true;
  }
  return changed;
}

fs::path KeyedFile(const Start& s) { return s.DataDir / kLevelRecordsFileName; }

// Changes the records by board under their lock, as the file stands; writes only what changed.
void UpdateKeyed(const Start& s, const std::function<bool(KeyedBests&)>& change) {
  const fs::path file = KeyedFile(s);
  std::error_code error;
  // The collections folder must exist before the lock file can be made beside the record file; an
  // error here is ignored.
  fs::create_directories(file.parent_path(), error);
  FileLock lock(fs::path(file) += ".lock", kShown);
  RemoveStaleTemporaries(file);
  // The file is read only after the lock is taken, so a change another game made in the meantime
  // is kept.
  KeyedBests bests = ReadKeyed(file);
  // Nothing is written when the change reports that nothing changed.
  if (change(bests)) WriteFileAtomically(file, LevelRecordsText(bests), kShown);
}

std::vector<LevelBest> ShippedBests(Start& s) {
  MergeSavedRecords(ShippedRecords(s));
  MergeSavedRecords(ShippedPushRecords(s));
  const auto moves_solutions = ReadSolutions(ShippedRecords(s));
  const auto pushes_solutions = ReadSolutions(ShippedPushRecords(s));
  // One slot more than the levels, so index k is level k; slot 0 keeps the default records.
  std::vector<LevelBest> bests(kLevelCount + 1);
  for (size_t k = 1; k <= kLevelCount; ++k)
    bests[k] = WithPushesOfItsMoves(
        {s.BestMoves[k], moves_solutions[k], s.BestPushes[k], pushes_solutions[k]});
  return bests;
}

}  // namespace

KeyedBests LevelRecordsFromText(const std::string& text) {
  KeyedBests bests;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Lines are written ending in \r\n, so the '\r' left by getline is dropped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string key, moves, pushes, moves_solution, pushes_solution, more;
    words >> key >> moves >> pushes >> moves_solution >> pushes_solution;
    // A line with a missing or malformed word, or with a sixth word, is skipped; when a key
    // appears twice, the later line wins.
    if (!IsKey(key) || !IsCount(moves) || !IsCount(pushes) || !IsSolution(moves_solution) ||
        !IsSolution(pushes_solution) || (words >> more))
      continue;
    bests[key] = {moves, SolutionOf(moves_solution), pushes, SolutionOf(pushes_solution)};
  }
  return bests;
}

std::string LevelRecordsText(const KeyedBests& bests) {
  std::string text;
  // The map is ordered by key, so the file lists the boards by key, whatever order they were saved
  // in.
  for (const auto& [key, best] : bests)
    text += key + " " + best.moves + " " + best.pushes + " " + WordOf(best.moves_solution) + " " +
            WordOf(best.pushes_solution) + "\r\n";
  return text;
}

int64_t PushesOf(const std::string& solution) {
  // Example: "uRRdL" has 3 pushes.
  return std::count_if(solution.begin(), solution.end(),
                       [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string BoardKey(const std::vector<std::string>& rows) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const std::string& row : rows) {
    // Each row ends in '\n' before hashing, so the rows "ab","c" and "a","bc" give different keys.
    for (const char c : row + "\n") {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
  }
  char key[17];
  // %016llx pads to 16 lower-case hex digits, which IsKey accepts; the buffer holds those and the
  // terminator.
  std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
  return key;
}

std::vector<LevelBest> ReadSetBests(Start& s, const LevelSet& set, bool shipped) {
  if (shipped) return ShippedBests(s);
  // Records kept by file are merged first, so the read below already sees them.
  CarryOverFolderRecords(s, set);
  const KeyedBests keyed = ReadKeyed(KeyedFile(s));
  std::vector<LevelBest> bests(set.levels.size() + 1);
  for (size_t k = 1; k <= set.levels.size(); ++k) {
    // A level with no record keeps the default LevelBest, with kNoRecord for both counts.
    const auto found = keyed.find(set.levels[k - 1].key);
    if (found != keyed.end()) bests[k] = WithPushesOfItsMoves(found->second);
  }
  return bests;
}

LevelBest CurrentBest(Start& s) {
  const auto level = static_cast<size_t>(s.Level);
  // A negative Level becomes a huge size_t after the cast, so it fails the bound like any level
  // past the last and gives empty records.
  if (!s.Collection) return level <= kLevelCount ? ShippedBests(s)[level] : LevelBest{};
  if (level < 1 || level > s.Collection->levels.size()) return {};
  const KeyedBests keyed = ReadKeyed(KeyedFile(s));
  const auto found = keyed.find(s.Collection->levels[level - 1].key);
  return found == keyed.end() ? LevelBest{} : WithPushesOfItsMoves(found->second);
}

SolveSaved SaveSolve(Start& s, int64_t moves, int64_t pushes, const std::string& solution) {
  SolveSaved saved;
  // One solution backs both records, since the same play made both counts.
  const LevelBest made{std::to_string(moves), solution, std::to_string(pushes), solution};
  if (!s.Collection) {
    if (s.Level < 1 || s.Level > kLevelCount) return saved;
    saved.before = CurrentBest(s);
    // The files may have changed since: each save holds its record against them again.
    if (moves < RecordValue(saved.before.moves))
      saved.moves = SaveRecord(ShippedRecords(s), s.Level, moves, solution);
    if (pushes < RecordValue(saved.before.pushes))
      saved.pushes = SaveRecord(ShippedPushRecords(s), s.Level, pushes, solution);
    return saved;
  }
  const auto level = static_cast<size_t>(s.Level);
  if (level < 1 || level > s.Collection->levels.size()) return saved;
  const std::string& key = s.Collection->levels[level - 1].key;
  UpdateKeyed(s, [&](KeyedBests& bests) {
    // A board with no record gets a default entry here; the entry reaches the file only if
    // TakeLower changes it.
    LevelBest& best = bests[key];
    // `before` is reported with the pushes that its moves solution implies.
    saved.before = WithPushesOfItsMoves(best);
    saved.moves = moves < RecordValue(saved.before.moves);
    saved.pushes = pushes < RecordValue(saved.before.pushes);
    return TakeLower(best, made);
  });
  return saved;
}

void CarryOverFolderRecords(const Start& s, const LevelSet& set) {
  std::error_code error;
  // There is nothing to carry when the set names no old folder, or that folder holds no record
  // file.
  if (set.file_records_dir.empty() ||
      !fs::is_regular_file(set.file_records_dir / kRecordFileName, error))
    return;
  const int levels = static_cast<int>(set.levels.size());
  // At least kRecordLines lines, plus one so that index k is level k; a line not filled stays
  // kNoRecord.
  std::vector<std::string> records(static_cast<size_t>(std::max(levels, kRecordLines)) + 1,
                                   kNoRecord);
  const RecordBook book{set.file_records_dir, records, levels};
  MergeSavedRecords(book);
  const std::vector<std::string> solutions = ReadSolutions(book);
  UpdateKeyed(s, [&](KeyedBests& bests) {
    bool changed = false;
    for (size_t k = 1; k <= set.levels.size(); ++k) {
      const std::string& key = set.levels[k - 1].key;
      // Only levels with a key and a solved record are carried; old records hold moves only, so
      // WithPushesOfItsMoves derives the pushes from the solution.
      if (key.empty() || !IsSolvedRecord(records[k])) continue;
      LevelBest carried;
      carried.moves = std::to_string(RecordValue(records[k]));
      carried.moves_solution = solutions[k];
      changed |= TakeLower(bests[key], WithPushesOfItsMoves(carried));
    }
    return changed;
  });
}
