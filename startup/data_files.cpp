// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/data_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "startup/atomic_file.h"
#include "window/fatal_error.h"

namespace {

namespace fs = std::filesystem;

bool IsPlainFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::string ReadWhole(const fs::path& path, const std::string& shown_name) {
  auto text = ReadDataFile(path, shown_name);
  if (!text) throw FatalFileError("Could not open " + shown_name + " for reading.");
  return std::move(*text);
}

fs::path LockPath(const fs::path& file) { return fs::path(file) += ".lock"; }

// BUGFIX: of two games starting together in a fresh folder one could fail while both created the
// same file; now one creates it under the lock and the other reads it.
void CreateIfMissing(const fs::path& path, const std::string& bytes,
                     const std::string& shown_name) {
  if (IsPlainFile(path)) return;
  FileLock lock(LockPath(path), shown_name);
  if (!IsPlainFile(path)) WriteFileAtomically(path, bytes, shown_name);
}

const std::string kSpeedShown = "the settings file " + std::string(kSpeedFileName);

std::string RecordShown(const RecordFiles& files) {
  return "the record file " + std::string(files.records);
}
std::string SolutionsShown(const RecordFiles& files) {
  return "the solutions file " + std::string(files.solutions);
}
std::string PairShown(const RecordFiles& files) {
  return "the record file " + std::string(files.pair);
}

// A save cut short left its pair: it holds what both files are about to be.
std::optional<RecordPair> PendingPair(const fs::path& dir, const RecordFiles& files) {
  const auto text = ReadDataFile(dir / files.pair, PairShown(files));
  return text ? PairFromText(*text) : std::nullopt;
}

std::optional<std::string> ReadRecordFile(const fs::path& dir, const RecordFiles& files) {
  if (auto pair = PendingPair(dir, files)) return std::move(pair->records);
  return ReadDataFile(dir / files.records, RecordShown(files));
}

std::optional<std::string> ReadSolutionsFile(const fs::path& dir, const RecordFiles& files) {
  if (auto pair = PendingPair(dir, files)) return std::move(pair->solutions);
  return ReadDataFile(dir / files.solutions, SolutionsShown(files));
}

// Writes both files of the pair, then drops it; under the records' lock.
void WritePair(const fs::path& dir, const RecordFiles& files, const RecordPair& pair,
               const FileSystemCalls& calls) {
  WriteFileAtomically(dir / files.records, pair.records, RecordShown(files), calls);
  WriteFileAtomically(dir / files.solutions, pair.solutions, SolutionsShown(files), calls);
  if (calls.unlink((dir / files.pair).c_str()) != 0 && errno != ENOENT)
    throw FatalFileError("Could not remove " + PairShown(files) + ": " + std::strerror(errno) +
                         ".");
}

// Takes each record the file holds that is as low as the game's or lower, in the file's words.
void TakeLowerRecords(const RecordBook& book) {
  const auto text = ReadRecordFile(book.dir, book.files);
  if (!text) return;
  const auto lines = SplitLines(*text);
  const size_t count = std::min(lines.size() + 1, book.records.size());
  for (size_t k = 1; k < count; ++k) {
    if (RecordValue(lines[k - 1]) <= RecordValue(book.records[k])) book.records[k] = lines[k - 1];
  }
}

// Print style: a blank where a plus sign would stand, the digits, a trailing blank.
std::string PrintStyle(int value) {
  std::string line = value < 0 ? "-" : " ";
  line += std::to_string(value < 0 ? -value : value);
  line += " \r\n";
  return line;
}

constexpr size_t kQuotedChars = 20;  // of a line a message quotes

int16_t ParseSpeedLine(const std::string& line, int number) {
  size_t begin = line.find_first_not_of(" \t");
  size_t end = line.find_last_not_of(" \t");
  const std::string digits = begin == std::string::npos ? "" : line.substr(begin, end - begin + 1);
  const char* first = digits.data();
  if (!digits.empty() && digits[0] == '+') ++first;
  long value = 0;
  auto [rest, error] = std::from_chars(first, digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || rest != digits.data() + digits.size() ||
      value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
    // BUGFIX: the whole line was quoted, so a long one made a message wider than the window
    // and as big as the file; a short start of it names the line well enough.
    const std::string shown =
        line.size() > kQuotedChars ? line.substr(0, kQuotedChars) + "..." : line;
    throw FatalFileError("Settings file " + std::string(kSpeedFileName) + ": line " +
                         std::to_string(number) + " \"" + shown +
                         "\" is not a whole number from -32768 to 32767.");
  }
  return static_cast<int16_t>(value);
}

}  // namespace

// BUGFIX: a folder in a data file's place threw the library's read fault past every handler and
// ended the program with no message; it is a fault of that file now, like the others.
std::optional<std::string> ReadDataFile(const fs::path& path, const std::string& shown_name) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (fs::is_directory(status))
    throw FatalFileError("Could not read " + shown_name + ": it is a folder.");
  std::ifstream in(path, std::ios::binary);
  try {
    if (in) return std::string{std::istreambuf_iterator<char>(in), {}};
  } catch (const std::ios_base::failure&) {
  }
  throw FatalFileError("Could not open " + shown_name + " for reading.");
}

RecordBook ShippedRecords(Start& s) { return {s.DataDir, s.BestMoves, kLevelCount}; }

RecordBook ShippedPushRecords(Start& s) {
  return {s.DataDir, s.BestPushes, kLevelCount, kPushRecordFiles};
}

namespace {

// Removes what games killed while saving left, and finishes a save cut short.
void TidyRecordFiles(const RecordBook& book) {
  const fs::path path = book.dir / book.files.records;
  RemoveStaleTemporaries(path);
  // BUGFIX: the solutions file's temporaries were never looked at, so those of games killed
  // while saving piled up.
  RemoveStaleTemporaries(book.dir / book.files.solutions);
  RemoveStaleTemporaries(book.dir / book.files.pair);
  if (fs::exists(book.dir / book.files.pair)) {
    FileLock lock(LockPath(path), RecordShown(book.files));
    if (const auto pair = PendingPair(book.dir, book.files))
      WritePair(book.dir, book.files, *pair, PosixFileSystem());
    else
      fs::remove(book.dir / book.files.pair);  // not a pair the game wrote
  }
}

}  // namespace

void LoadBestMoves(Start& s) {
  LoadRecords(ShippedRecords(s));
  // Kept since the moves' records: a file only once a level is solved.
  const RecordBook pushes = ShippedPushRecords(s);
  TidyRecordFiles(pushes);
  s.BestPushes.fill(kNoRecord);
  TakeLowerRecords(pushes);
}

void LoadRecords(const RecordBook& book) {
  const fs::path path = book.dir / book.files.records;
  const std::string shown = RecordShown(book.files);
  TidyRecordFiles(book);
  std::vector<std::string> empty(book.records.size(), kNoRecord);
  CreateIfMissing(path, RecordFileText(empty), shown);
  const auto lines = SplitLines(ReadWhole(path, shown));
  if (lines.size() + 1 < book.records.size()) {
    // BUGFIX: the message did not say which folder's file, and a collection's is not the
    // shipped set's.
    throw FatalFileError("Record file " + std::string(book.files.records) + " in " +
                         book.dir.string() + " has " + std::to_string(lines.size()) +
                         " lines; it needs " + std::to_string(book.records.size() - 1) + ".");
  }
  for (size_t k = 1; k < book.records.size(); ++k) book.records[k] = lines[k - 1];
}

RecordLines RecordsFromText(const std::string& text) {
  const auto lines = SplitLines(text);
  if (lines.size() < static_cast<size_t>(kRecordLines)) {
    throw FatalFileError("Record file " + std::string(kRecordFileName) + " has " +
                         std::to_string(lines.size()) + " lines; it needs " +
                         std::to_string(kRecordLines) + ".");
  }
  RecordLines records;
  for (int k = 1; k <= kRecordLines; ++k) records[k] = lines[k - 1];
  return records;
}

std::string RecordFileText(std::span<const std::string> records) {
  std::string bytes;
  for (size_t k = 1; k < records.size(); ++k) bytes += records[k] + "\r\n";
  return bytes;
}

void MergeSavedRecords(const RecordBook& book) { TakeLowerRecords(book); }

bool BeatsSavedRecord(Start& s, int level, int64_t moves) {
  return BeatsSavedRecord(ShippedRecords(s), level, moves);
}

bool BeatsSavedRecord(const RecordBook& book, int level, int64_t moves) {
  TakeLowerRecords(book);
  return moves < RecordValue(book.records[static_cast<size_t>(level)]);
}

bool IsSolvedRecord(const std::string& record) {
  const size_t i = record.find_first_not_of(' ');
  return i != std::string::npos && std::isdigit(static_cast<unsigned char>(record[i])) &&
         RecordValue(record) < RecordValue(kNoRecord);
}

int64_t RecordValue(const std::string& record) {
  size_t i = record.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  int64_t value = 0;
  auto [rest, error] = std::from_chars(record.data() + i, record.data() + record.size(), value);
  return error == std::errc() ? value : 0;
}

void ReadSpeedFile(Start& s) {
  const fs::path path = s.DataDir / kSpeedFileName;
  RemoveStaleTemporaries(path);
  CreateIfMissing(path, SpeedFileText({.step_delay = 50, .step_pixels = 1}), kSpeedShown);
  const Speed speed = SpeedFromText(ReadWhole(path, kSpeedShown));
  s.StepDelay = speed.step_delay;
  s.StepPixels = speed.step_pixels;
}

Speed SpeedFromText(const std::string& text) {
  const auto lines = SplitLines(text);
  if (lines.size() < 2) {
    throw FatalFileError("Settings file " + std::string(kSpeedFileName) + " has " +
                         std::to_string(lines.size()) + " line(s); it needs 2.");
  }
  return {.step_delay = ParseSpeedLine(lines[0], 1), .step_pixels = ParseSpeedLine(lines[1], 2)};
}

std::string SpeedFileText(Speed speed) {
  return PrintStyle(speed.step_delay) + PrintStyle(speed.step_pixels);
}

void WriteSpeedFile(const Start& s) {
  const fs::path path = s.DataDir / kSpeedFileName;
  const std::string text = SpeedFileText({.step_delay = s.StepDelay, .step_pixels = s.StepPixels});
  // Every start selects the speed read from the file, which saves it: the same bytes need no
  // write and no waiting for the disk.
  if (ReadDataFile(path, kSpeedShown) == text) return;
  WriteFileAtomically(path, text, kSpeedShown);
}

namespace {

std::vector<std::string> ReadSolutionsIn(const fs::path& dir, const RecordFiles& files,
                                         int levels) {
  std::vector<std::string> solutions(static_cast<size_t>(levels) + 1);
  const auto text = ReadSolutionsFile(dir, files);
  if (!text) return solutions;
  const auto lines = SplitLines(*text);
  for (int k = 1; k <= levels && k <= static_cast<int>(lines.size()); ++k) {
    // Only the moves' letters: a hand-edited line keeps what it can be read as.
    const std::string& line = lines[static_cast<size_t>(k - 1)];
    if (line.find_first_not_of("udlrUDLR") == std::string::npos) solutions[k] = line;
  }
  return solutions;
}

}  // namespace

std::vector<std::string> ReadSolutions(const Start& s) {
  return ReadSolutionsIn(s.DataDir, kMoveRecordFiles, kLevelCount);
}

std::vector<std::string> ReadSolutions(const RecordBook& book) {
  return ReadSolutionsIn(book.dir, book.files, book.levels);
}

// BUGFIX: a save wrote back all the records the game had read at its start, so a game that had
// run alongside another undid the other's lower records; now saves take turns under a lock and
// keep every record the file holds that is lower.
bool SaveRecord(Start& s, int level, int64_t moves, const std::string& solution) {
  return SaveRecord(ShippedRecords(s), level, moves, solution);
}

// BUGFIX: the record and its solution were written one after the other, so a game killed between
// the two kept the new record with the old solution; the pair is written first as one file.
bool SaveRecord(const RecordBook& book, int level, int64_t moves, const std::string& solution,
                const FileSystemCalls& calls) {
  FileLock lock(LockPath(book.dir / book.files.records), RecordShown(book.files), calls);
  TakeLowerRecords(book);
  std::string& record = book.records[static_cast<size_t>(level)];
  if (moves >= RecordValue(record)) return false;
  record = std::to_string(moves);
  RecordPair pair{RecordFileText(book.records), ""};
  std::vector<std::string> solutions = ReadSolutions(book);
  if (level <= book.levels) solutions[static_cast<size_t>(level)] = solution;
  for (int k = 1; k <= book.levels; ++k)
    pair.solutions += solutions[static_cast<size_t>(k)] + "\r\n";
  WriteFileAtomically(book.dir / book.files.pair, PairFileText(pair), PairShown(book.files), calls);
  WritePair(book.dir, book.files, pair, calls);
  return true;
}

// The record file's length on a line of its own, then the two files' bytes.
std::string PairFileText(const RecordPair& pair) {
  return std::to_string(pair.records.size()) + "\n" + pair.records + pair.solutions;
}

std::optional<RecordPair> PairFromText(const std::string& text) {
  const size_t end = text.find('\n');
  if (end == std::string::npos) return std::nullopt;
  size_t length = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + end, length);
  if (error != std::errc() || rest != text.data() + end || length > text.size() - end - 1)
    return std::nullopt;
  return RecordPair{text.substr(end + 1, length), text.substr(end + 1 + length)};
}
