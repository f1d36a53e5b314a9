// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record file "bestmoves", the settings file "speed" and the solutions file "solutions".

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "startup/atomic_file.h"
#include "startup/start.h"

inline constexpr const char* kRecordFileName = "bestmoves";
inline constexpr const char* kSolutionsFileName = "solutions";
inline constexpr const char* kSpeedFileName = "speed";
inline constexpr const char* kPairFileName = "bestmoves.pending";
inline constexpr const char* kNoRecord = "999999";

// The fewest pushes of the shipped set's levels, in a pair of files of the same form.
inline constexpr const char* kPushRecordFileName = "bestpushes";
inline constexpr const char* kPushSolutionsFileName = "pushsolutions";
inline constexpr const char* kPushPairFileName = "bestpushes.pending";

// The names of the three files that keep one kind of record: the records, their solutions and
// the pair a save writes first.
struct RecordFiles {
  const char* records;
  const char* solutions;
  const char* pair;
};
inline constexpr RecordFiles kMoveRecordFiles{kRecordFileName, kSolutionsFileName, kPairFileName};
inline constexpr RecordFiles kPushRecordFiles{kPushRecordFileName, kPushSolutionsFileName,
                                              kPushPairFileName};

// The records of one kind of the shipped set and the folder that keeps them.
struct RecordBook {
  std::filesystem::path dir;
  std::span<std::string> records;  // indexed by level from 1: every line the record file keeps
  int levels = 0;                  // of the set, each a line of the solutions file
  RecordFiles files = kMoveRecordFiles;
};

// The shipped set's records, in BestMoves.
RecordBook ShippedRecords(Start& s);
// Its fewest pushes, in BestPushes.
RecordBook ShippedPushRecords(Start& s);

// Several games may share the folder: each creates a missing file only if no other did, and the
// temporaries of games that died while saving are removed when the next one starts.

// A data file's bytes, or nothing when it does not exist; a folder in its place or a file that
// cannot be read is a FatalFileError naming `shown_name`.
std::optional<std::string> ReadDataFile(const std::filesystem::path& path,
                                        const std::string& shown_name);

// Creates the record file with 100 empty records if it is missing, then reads its first 100
// lines into BestMoves(1..100) exactly as they stand; reads the pushes' records into BestPushes,
// without making their file.
void LoadBestMoves(Start& s);
// The same for any book: finishes a save cut short, creates its record file when missing and
// reads its lines.
void LoadRecords(const RecordBook& book);

// Takes each record of the book's file that is as low as the book's or lower, without making
// the file: what the chooser shows of a set not being played.
void MergeSavedRecords(const RecordBook& book);

// Reads the record file again, takes the records another game saved meanwhile that are lower,
// and tells whether `moves` beats the level's record.
bool BeatsSavedRecord(Start& s, int level, int64_t moves);
bool BeatsSavedRecord(const RecordBook& book, int level, int64_t moves);

// Saves `moves` as the level's record and `solution` as its solution, if `moves` is lower than
// the record in the file as it stands, while no other game saves; rewrites the record file with
// each level's lower record of the game's and the file's. The pair is one step: a game killed at
// any moment of it leaves both files old or both new. Returns whether it saved.
bool SaveRecord(Start& s, int level, int64_t moves, const std::string& solution);
bool SaveRecord(const RecordBook& book, int level, int64_t moves, const std::string& solution,
                const FileSystemCalls& calls = PosixFileSystem());

// The move sequences of the levels' records, kept in the solutions file: one line per level in
// the letters udlr (walks) and UDLR (pushes), empty where none is kept; indexed by level.
std::vector<std::string> ReadSolutions(const Start& s);
std::vector<std::string> ReadSolutions(const RecordBook& book);

// A save of a record and its solution writes both files' new bytes here first, then each file,
// then removes it; a save cut short is finished from it, and readers take it before the files.
struct RecordPair {
  std::string records;    // the record file's bytes
  std::string solutions;  // the solutions file's bytes
};
std::string PairFileText(const RecordPair& pair);
// Nothing when the text is not a whole pair (edited by hand).
std::optional<RecordPair> PairFromText(const std::string& text);

// Whether a record's text stands for a solved level: a number below the empty record's.
bool IsSolvedRecord(const std::string& record);

// The number at the start of a record's text, blanks before it skipped; 0 without one.
int64_t RecordValue(const std::string& record);

// Records 1 to 100 from the record file's text: its first 100 lines exactly as they stand.
// Fewer lines are a FatalFileError.
RecordLines RecordsFromText(const std::string& text);

// The record file's text for records 1 to 100 (or as many as `records` holds past index 0).
std::string RecordFileText(std::span<const std::string> records);

struct Speed {
  int16_t step_delay = 0;
  int16_t step_pixels = 0;
};

// The two numbers of the settings file's text; a missing line or one that is not a whole number
// from -32768 to 32767 is a FatalFileError.
Speed SpeedFromText(const std::string& text);

// The settings file's text for the two numbers.
std::string SpeedFileText(Speed speed);

// Creates the settings file with 50 and 1 if it is missing, then reads StepDelay and StepPixels.
void ReadSpeedFile(Start& s);

// Rewrites the settings file with StepDelay and StepPixels.
void WriteSpeedFile(const Start& s);
