// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/level_text.h"

#include "solver/plain_text.h"
#include "startup/collection.h"
#include "startup/level_records.h"

namespace {

// The level being played as its set holds it, with its board.
struct PlayedLevel {
  SetLevel level;
  Grid grid;
};

// Picks the level set: the collection when one is open, else the shipped set. s.Level counts from
// 1, so level 1 is levels[0]. A level below 1, a level past the set's end, or terrain that
// GridFromFile cannot read gives nothing.
std::optional<PlayedLevel> Played(const Start& s) {
  // The shipped set is built only when there is no collection; otherwise an empty set stands here
  // so the reference below has something to bind to.
  const LevelSet shipped = s.Collection ? LevelSet{} : ShippedLevelSet(s);
  const LevelSet& set = s.Collection ? *s.Collection : shipped;
  const auto index = static_cast<size_t>(s.Level - 1);
  if (s.Level < 1 || index >= set.levels.size()) return std::nullopt;
  const std::optional<Grid> grid = GridFromFile(set.levels[index].terrain);
  if (!grid) return std::nullopt;
  return PlayedLevel{set.levels[index], *grid};
}

}  // namespace

std::string LevelKey(const Start& s) {
  const std::optional<PlayedLevel> played = Played(s);
  // A level that cannot be found or read gives the empty key.
  return played ? BoardKey(BoardRows(played->grid)) : "";
}

std::string LevelAsText(Start& s) {
  const std::optional<PlayedLevel> played = Played(s);
  if (!played) return "";
  const SetLevel& level = played->level;
  const Grid* grid = &played->grid;
  std::string text;
  for (const std::string& row : BoardRows(*grid)) text += row + "\n";
  // An untitled level is named by its number, e.g. "Level 12".
  text += "Title: " + (level.title.empty() ? "Level " + std::to_string(s.Level) : level.title);
  text += "\n";
  const std::string solution = CurrentBest(s).moves_solution;
  if (!solution.empty()) text += "Solution: " + solution + "\n";
  return text;
}

std::optional<std::string> PastedSolution(const std::string& text) {
  std::string moves;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (!DirectionOfLetter(c)) return std::nullopt;
    moves += c;
  }
  // A text of blanks alone, or an empty one, spells no moves and gives nothing.
  if (moves.empty()) return std::nullopt;
  return moves;
}
