// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/session_journal.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "startup/atomic_file.h"
#include "startup/data_files.h"
#include "startup/text_file.h"
#include "window/fatal_error.h"
#include "window/hex_text.h"
#include "window/window.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader = "korvalith-journal 1";
constexpr int64_t kLongestSessionMicros = 31LL * 24 * 3600 * 1'000'000;  // a month

constexpr int kDeepestDataFile = 4;  // collections/<name>/<file> is the deepest the game writes
// Where a replay puts the journal's collection, beside the data files; no data file of its own.
constexpr const char* kCollectionFolder = "journal-collection";

// A path the journal may name in the data folder: relative, within it, plain names only.
bool IsDataPath(const std::string& path) {
  const fs::path p(path);
  if (path.empty() || p.is_absolute() || path.find('\0') != std::string::npos) return false;
  int depth = 0;
  for (const fs::path& part : p) {
    const std::string name = part.string();
    if (name.empty() || name == "." || name == ".." || ++depth > kDeepestDataFile) return false;
    if (depth == 1 && name == kCollectionFolder) return false;
  }
  return true;
}

bool IsFileName(const std::string& name) {
  return IsDataPath(name) && name.find('/') == std::string::npos;
}

// The data folder's other files, besides the two that are always written, in a fixed order.
std::vector<std::string> OtherDataFiles(const fs::path& data_dir) {
  std::vector<std::string> found;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(data_dir, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it.depth() >= kDeepestDataFile || !it->is_regular_file()) continue;
    const std::string path = fs::relative(it->path(), data_dir).generic_string();
    if (path != kRecordFileName && path != kSpeedFileName && IsDataPath(path))
      found.push_back(path);
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

void WriteJournalHead(std::ostream& out, const fs::path& data_dir, const fs::path& collection,
                      int collection_level) {
  out << kHeader << '\n';
  for (const char* name : {kRecordFileName, kSpeedFileName}) {
    const auto bytes = ReadDataFile(data_dir / name, "the file " + std::string(name));
    out << "file " << name << ' ' << (bytes ? ToHex(*bytes) : std::string("absent")) << '\n';
  }
  // BUGFIX: a journal held only the record and settings files, so a replay met the kept
  // solutions, the chooser's memory and a collection as they stood at the replay, not as the
  // session found them; every file of the data folder and the collection opened are kept now.
  for (const std::string& path : OtherDataFiles(data_dir)) {
    const auto bytes = ReadDataFile(data_dir / path, "the file " + path);
    if (bytes) out << "data " << ToHex(path) << ' ' << ToHex(*bytes) << '\n';
  }
  if (!collection.empty()) {
    const TextFileReading text = ReadTextFile(collection);
    if (!text.fault.empty()) throw FatalFileError(collection.string() + " " + text.fault);
    out << "collection " << collection_level << ' ' << ToHex(collection.filename().string()) << ' '
        << ToHex(text.bytes) << '\n';
  }
  out.flush();
}

SessionJournal ReadJournal(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open the journal " + file.string());
  return ReadJournalText(in, file);
}

SessionJournal ReadJournalText(std::istream& in, const fs::path& file) {
  SessionJournal journal;
  std::string line;
  int number = 0;
  int64_t clock = 0;  // the last wake's or stall's time
  auto fault = [&](const std::string& what) {
    return std::runtime_error("journal " + file.string() + ", line " + std::to_string(number) +
                              ": " + what);
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line != kHeader) throw fault("not a Korvalith journal");
      continue;
    }
    if (line.empty()) continue;
    if (line.rfind("file ", 0) == 0) {
      std::istringstream words(line.substr(5));
      std::string name, content;
      words >> name >> content;
      if (name != kRecordFileName && name != kSpeedFileName) throw fault("no such data file");
      if (content == "absent") {
        journal.files[name] = std::nullopt;
      } else if (auto bytes = FromHex(content)) {
        journal.files[name] = *bytes;
      } else {
        throw fault("the file's bytes are not hexadecimal");
      }
      continue;
    }
    if (line.rfind("data ", 0) == 0) {
      std::istringstream words(line.substr(5));
      std::string path, content, more;
      words >> path >> content;
      const auto name = FromHex(path), bytes = FromHex(content);
      if (!name || !bytes || !IsDataPath(*name) || words >> more)
        throw fault("not a data file of the folder");
      journal.files[*name] = *bytes;
      continue;
    }
    if (line.rfind("collection ", 0) == 0) {
      std::istringstream words(line.substr(11));
      JournalCollection c;
      std::string name, text, more;
      words >> c.level >> name >> text;
      const auto file_name = FromHex(name), bytes = FromHex(text);
      if (words.fail() || c.level < 0 || !file_name || !bytes || !IsFileName(*file_name) ||
          words >> more)
        throw fault("not a collection");
      c.name = *file_name;
      c.text = *bytes;
      journal.collection = c;
      continue;
    }
    auto entry = ParseJournalEntry(line);
    if (!entry) throw fault("not an entry");
    if (!journal.entries.empty() && entry->pump < journal.entries.back().pump)
      throw fault("entries out of order");
    // BUGFIX: a time far ahead slept for years, and one out of range overflowed the clock and
    // spun; the session's times start at 0, never go back, and stay within a long session.
    if (entry->kind == JournalEntry::Kind::Wake || entry->kind == JournalEntry::Kind::Stall) {
      if (entry->micros < clock || entry->micros > kLongestSessionMicros)
        throw fault("a time before the one above it, or beyond a session's length");
      clock = entry->micros;
    }
    journal.entries.push_back(*entry);
  }
  if (number == 0) throw fault("empty");
  return journal;
}

std::optional<fs::path> RestoreJournalFiles(const SessionJournal& journal,
                                            const fs::path& data_dir) {
  for (const auto& [name, bytes] : journal.files) {
    std::error_code ignored;
    if (!bytes) {
      fs::remove(data_dir / name, ignored);
    } else {
      fs::create_directories((data_dir / name).parent_path(), ignored);
      WriteFileAtomically(data_dir / name, *bytes, "the file " + name + " of the journal");
    }
  }
  if (!journal.collection) return std::nullopt;
  // Beside the data files, under its own name: its records' folder is named after it.
  const fs::path folder = data_dir / kCollectionFolder;
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const fs::path file = folder / journal.collection->name;
  WriteFileAtomically(file, journal.collection->text, "the collection of the journal");
  return file;
}

TextFileReading ReadJournaledTextFile(Window& w, const fs::path& file) {
  // One string for the journal: the bytes after '+', or the fault after '-'.
  const std::string kept = w.JournaledInput([&file] {
    const TextFileReading reading = ReadTextFile(file);
    return reading.fault.empty() ? "+" + reading.bytes : "-" + reading.fault;
  });
  if (kept.starts_with('+')) return {kept.substr(1), ""};
  return {"", kept.empty() ? "could not be read" : kept.substr(1)};
}
