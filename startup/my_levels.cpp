// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/my_levels.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <utility>

#include "solver/plain_text.h"
#include "startup/atomic_file.h"
#include "startup/text_file.h"

namespace fs = std::filesystem;

namespace {

// Each row ends in '\n', and the title line follows the board; an empty title is left out.
std::string LevelText(const MyLevel& level) {
  std::string text;
  for (const std::string& row : level.rows) text += row + '\n';
  if (!level.title.empty()) text += "Title: " + level.title + '\n';
  return text;
}

// Only each level's rows and title are kept from what the plain-text reader returns.
std::vector<MyLevel> LevelsOf(const std::string& text) {
  std::vector<MyLevel> levels;
  for (const TextLevel& level : ReadPlainText(text).levels)
    levels.push_back({level.rows, level.title});
  return levels;
}

// Example: the titles "Untitled 1" and "Untitled 3" give "Untitled 2"; the loop ends because the
// set of titles is finite.
std::string UntitledName(const std::vector<MyLevel>& levels) {
  std::set<std::string> titles;
  for (const MyLevel& level : levels) titles.insert(level.title);
  for (int n = 1;; ++n)
    if (!titles.count("Untitled " + std::to_string(n))) return "Untitled " + std::to_string(n);
}

}  // namespace

fs::path MyLevelsFile(const Start& s) { return s.DataDir / kMyLevelsFileName; }

std::vector<MyLevel> ReadMyLevels(const Start& s) {
  const TextFileReading reading = ReadTextFile(MyLevelsFile(s));
  // A file that is missing or cannot be read gives no levels, so the first save starts a new file.
  return reading.fault.empty() ? LevelsOf(reading.bytes) : std::vector<MyLevel>{};
}

std::string MyLevelsText(const std::vector<MyLevel>& levels) {
  // An empty line comes before each level, separating it from the one before or from the
  // collection's title.
  std::string text = std::string("Title: ") + kMyLevelsTitle + '\n';
  for (const MyLevel& level : levels) text += '\n' + LevelText(level);
  return text;
}

SavedLevel SaveMyLevel(const Start& s, int number, MyLevel level) {
  std::vector<MyLevel> levels = ReadMyLevels(s);
  if (level.title.empty()) level.title = UntitledName(levels);
  // Any number outside 1..size, 0 included, adds the level at the end; the number returned is then
  // its new place, the last.
  const bool in_place = number >= 1 && number <= static_cast<int>(levels.size());
  if (in_place) {
    levels[static_cast<size_t>(number - 1)] = level;
  } else {
    levels.push_back(level);
    number = static_cast<int>(levels.size());
  }
  // The whole file is rewritten in one step from the list read above.
  WriteFileAtomically(MyLevelsFile(s), MyLevelsText(levels), kMyLevelsFileName);
  return {number, level.title};
}

// The unsaved edit's file: "level N", "title T" and a "row R" line for each row as drawn, even
// a board that the plain-text form could not read yet.
void KeepUnsavedEdit(const Start& s, const UnsavedEdit& edit) {
  // Rows are written as drawn, one per "row" line, so a board the plain-text reader would refuse
  // still comes back.
  std::string text = "level " + std::to_string(edit.number) + "\ntitle " + edit.level.title + '\n';
  for (const std::string& row : edit.level.rows) text += "row " + row + '\n';
  WriteFileAtomically(s.DataDir / kUnsavedEditFileName, text, kUnsavedEditFileName);
}

std::optional<UnsavedEdit> ReadUnsavedEdit(const Start& s) {
  const TextFileReading reading = ReadTextFile(s.DataDir / kUnsavedEditFileName);
  if (!reading.fault.empty()) return std::nullopt;
  UnsavedEdit edit;
  size_t at = 0;
  // A last line with no '\n' is read too; `at` then passes the end, which stops the loop.
  while (at < reading.bytes.size()) {
    size_t end = reading.bytes.find('\n', at);
    if (end == std::string::npos) end = reading.bytes.size();
    const std::string line = reading.bytes.substr(at, end - at);
    at = end + 1;
    // Only the first space divides the word from its value, so titles and rows keep any later
    // spaces, leading spaces of a row included.
    const size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
    if (word == "row") edit.level.rows.push_back(value);
    if (word == "title") edit.level.title = value;
    // At most eight digits keep stoi within an int; any other "level" line leaves number at 0, a
    // new level.
    if (word == "level" && !value.empty() && value.size() < 9 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
      edit.number = std::stoi(value);
  }
  return edit;
}

void ForgetUnsavedEdit(const Start& s) {
  std::error_code error;
  // A missing file is not an error.
  fs::remove(s.DataDir / kUnsavedEditFileName, error);
}
