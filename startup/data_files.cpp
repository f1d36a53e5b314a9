#include "startup/data_files.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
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

std::vector<std::string> ReadLines(const fs::path& path, const std::string& shown_name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FatalFileError("Could not open " + shown_name + " for reading.");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

// Print style: a blank where a plus sign would stand, the digits, a trailing blank.
std::string PrintStyle(int value) {
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " \r\n";
}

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
    throw FatalFileError("Settings file " + std::string(kSpeedFileName) + ": line " +
                         std::to_string(number) + " \"" + line +
                         "\" is not a whole number from -32768 to 32767.");
  }
  return static_cast<int16_t>(value);
}

void WriteRecordFile(const Start& s) {
  std::string bytes;
  for (int k = 1; k <= kRecordLines; ++k) bytes += s.BestMoves[k] + "\r\n";
  WriteFileAtomically(s.DataDir / kRecordFileName, bytes,
                      "the record file " + std::string(kRecordFileName));
}

}  // namespace

void LoadBestMoves(Start& s) {
  const fs::path path = s.DataDir / kRecordFileName;
  RemoveStaleTemporaries(path);
  if (!IsPlainFile(path)) {
    for (int k = 1; k <= kRecordLines; ++k) s.BestMoves[k] = kNoRecord;
    WriteRecordFile(s);
  }
  const auto lines = ReadLines(path, std::string("the record file ") + kRecordFileName);
  if (lines.size() < static_cast<size_t>(kRecordLines)) {
    throw FatalFileError("Record file " + std::string(kRecordFileName) + " has " +
                         std::to_string(lines.size()) + " lines; it needs 100.");
  }
  for (int k = 1; k <= kRecordLines; ++k) s.BestMoves[k] = lines[k - 1];
}

void SaveBestMoves(Start& s, int level, int64_t moves) {
  s.BestMoves[level] = std::to_string(moves);
  WriteRecordFile(s);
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
  if (!IsPlainFile(path)) {
    s.StepDelay = 50;
    s.StepPixels = 1;
    WriteSpeedFile(s);
  }
  const auto lines = ReadLines(path, std::string("the settings file ") + kSpeedFileName);
  if (lines.size() < 2) {
    throw FatalFileError("Settings file " + std::string(kSpeedFileName) + " has " +
                         std::to_string(lines.size()) + " line(s); it needs 2.");
  }
  s.StepDelay = ParseSpeedLine(lines[0], 1);
  s.StepPixels = ParseSpeedLine(lines[1], 2);
}

void WriteSpeedFile(const Start& s) {
  WriteFileAtomically(s.DataDir / kSpeedFileName,
                      PrintStyle(s.StepDelay) + PrintStyle(s.StepPixels),
                      "the settings file " + std::string(kSpeedFileName));
}
