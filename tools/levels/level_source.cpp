// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/level_source.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "solver/plain_text.h"

namespace {

// What is wrong with a count's text; empty when it is a count.
std::string ReadCount(const std::string& text, int& value) {
  // Only ASCII digits pass, so an empty count, a sign or a space is rejected before from_chars
  // runs.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    return "Moves and Pushes must be numbers";
  }
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // On overflow from_chars leaves value unchanged.
  if (fault == std::errc::result_out_of_range) return "a count of " + text + " is too large";
  return end == text.data() + text.size() ? "" : "Moves and Pushes must be numbers";
}

}  // namespace

SourceReading ReadLevelSource(const std::string& text) {
  SourceReading reading;
  TextReading read = ReadPlainText(text);
  reading.errors = read.errors;
  // Every level is kept even with errors, so the number in messages is the level's place in the
  // text, counted from 1.
  for (const TextLevel& level : read.levels) {
    const std::string where = "level " + std::to_string(reading.levels.size() + 1) + " (line " +
                              std::to_string(level.line) + "): ";
    for (const auto& error : level.errors) reading.errors.push_back(where + error);
    SourceLevel out;
    out.title = level.title;
    const Placement placed = PlaceInField(level.rows);
    // A placement error is recorded, but the grid as placed is still kept.
    if (!placed.error.empty()) reading.errors.push_back(where + placed.error);
    out.grid = placed.grid;
    // A missing field is an error and reads as an empty string.
    auto field = [&](const char* key) {
      const auto it = level.fields.find(key);
      if (it == level.fields.end()) reading.errors.push_back(where + "no " + key + " line");
      return it == level.fields.end() ? std::string() : it->second;
    };
    out.solution = field("Solution");
    if (out.title.empty()) reading.errors.push_back(where + "no title");
    // The break stops at the first bad count: when the Moves line is missing, both its absence and
    // its non-number are reported, and Pushes is never read, staying 0.
    for (const auto& [key, count] : {std::pair{"Moves", &out.moves}, {"Pushes", &out.pushes}}) {
      if (const std::string fault = ReadCount(field(key), *count); !fault.empty()) {
        reading.errors.push_back(where + fault);
        break;
      }
    }
    // Pushes are the solution's upper-case letters: "ruRR" is 4 moves and 2 pushes.
    const int pushes =
        static_cast<int>(std::count_if(out.solution.begin(), out.solution.end(), [](char c) {
          return std::isupper(static_cast<unsigned char>(c));
        }));
    // A count that failed to read still takes part here, so its level may get a second error.
    if (static_cast<int>(out.solution.size()) != out.moves || pushes != out.pushes) {
      reading.errors.push_back(where + "the solution has " + std::to_string(out.solution.size()) +
                               " moves and " + std::to_string(pushes) + " pushes, not " +
                               std::to_string(out.moves) + " and " + std::to_string(out.pushes));
    }
    reading.levels.push_back(std::move(out));
  }
  return reading;
}
