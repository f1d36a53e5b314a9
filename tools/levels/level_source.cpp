#include "tools/levels/level_source.h"

#include <algorithm>
#include <cctype>

#include "tools/levels/plain_text.h"

namespace {

bool ReadCount(const std::string& text, int& value) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    return false;
  }
  value = std::stoi(text);
  return true;
}

}  // namespace

SourceReading ReadLevelSource(const std::string& text) {
  SourceReading reading;
  TextReading read = ReadPlainText(text);
  reading.errors = read.errors;
  for (const TextLevel& level : read.levels) {
    const std::string where = "level " + std::to_string(reading.levels.size() + 1) + " (line " +
                              std::to_string(level.line) + "): ";
    SourceLevel out;
    out.title = level.title;
    const Placement placed = PlaceInGrid(level.rows);
    if (!placed.error.empty()) reading.errors.push_back(where + placed.error);
    out.grid = placed.grid;
    auto field = [&](const char* key) {
      const auto it = level.fields.find(key);
      if (it == level.fields.end()) reading.errors.push_back(where + "no " + key + " line");
      return it == level.fields.end() ? std::string() : it->second;
    };
    out.solution = field("Solution");
    if (out.title.empty()) reading.errors.push_back(where + "no title");
    if (!ReadCount(field("Moves"), out.moves) || !ReadCount(field("Pushes"), out.pushes)) {
      reading.errors.push_back(where + "Moves and Pushes must be numbers");
    }
    const int pushes =
        static_cast<int>(std::count_if(out.solution.begin(), out.solution.end(), [](char c) {
          return std::isupper(static_cast<unsigned char>(c));
        }));
    if (static_cast<int>(out.solution.size()) != out.moves || pushes != out.pushes) {
      reading.errors.push_back(where + "the solution has " + std::to_string(out.solution.size()) +
                               " moves and " + std::to_string(pushes) + " pushes, not " +
                               std::to_string(out.moves) + " and " + std::to_string(out.pushes));
    }
    reading.levels.push_back(std::move(out));
  }
  return reading;
}
