// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A level's two records, fewest moves and fewest pushes, each with the moves that made it. The
// shipped set keeps them in its record files; a collection's levels are kept by a key made from
// the board alone, so an edited, reordered or longer file keeps the records of every level it
// leaves as it was, and a level met in two files is one level.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "startup/data_files.h"
#include "startup/level_set.h"
#include "startup/start.h"

inline constexpr const char* kLevelRecordsFileName = "collections/records";

struct LevelBest {
  std::string moves = kNoRecord;  // the record's text, as the record file holds it
  std::string moves_solution;     // empty when none is kept
  std::string pushes = kNoRecord;
  std::string pushes_solution;
  bool operator==(const LevelBest&) const = default;
};

// The records by board as their file holds them, one line a level: its key, the fewest moves,
// the fewest pushes and the two solutions ("-" for none). Lines out of that form are passed over.
std::map<std::string, LevelBest> LevelRecordsFromText(const std::string& text);
std::string LevelRecordsText(const std::map<std::string, LevelBest>& records);

// The pushes of a solution: its capital letters.
int64_t PushesOf(const std::string& solution);

// The key of a board, from its rows as played: 16 hex digits.
std::string BoardKey(const std::vector<std::string>& rows);

// The records of every level of `set`, by level from 1; `shipped` reads the shipped set's files.
std::vector<LevelBest> ReadSetBests(Start& s, const LevelSet& set, bool shipped);
// The records of the level being played, as the files stand.
LevelBest CurrentBest(Start& s);

struct SolveSaved {
  bool moves = false;  // a new record of fewest moves was saved
  bool pushes = false;
  LevelBest before;  // the records it was held against
};
// Saves `solution` as the level's record of each kind it beats, held against the files as they
// stand, while no other game saves; a record and its solution are saved as one step.
SolveSaved SaveSolve(Start& s, int64_t moves, int64_t pushes, const std::string& solution);

// Takes into the records by board what the collection kept in a folder of its own before, when
// records were kept by file: the lower of each. Changes nothing when there is no such folder.
void CarryOverFolderRecords(const Start& s, const LevelSet& set);
