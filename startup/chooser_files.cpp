// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/chooser_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "startup/atomic_file.h"

namespace fs = std::filesystem;

namespace {

// A missing file gives an empty list. The stream is binary, so a trailing CR is stripped by hand,
// which lets CRLF files read back; empty lines are dropped.
std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Under the file's lock, so games sharing the folder add to it in turn.
template <class Change>
void Rewrite(const fs::path& path, const std::string& shown, Change change) {
  // The folder is created first because the file may lie in a subfolder of the data folder; if
  // creating it fails, nothing is reported here.
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  FileLock lock(fs::path(path) += ".lock", shown);
  RemoveStaleTemporaries(path);
  // Read, change and write all happen under the lock, so a line another game added just before is
  // kept.
  std::vector<std::string> lines = change(ReadLines(path));
  std::string bytes;
  // Every line, the last included, ends in CRLF.
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteFileAtomically(path, bytes, shown);
}

}  // namespace

// A line std::stoi rejects, whether not a number or out of range, is skipped; a line that only
// begins with a number gives that number.
std::set<int> ReadEnteredPasswords(const Start& s) {
  std::set<int> levels;
  for (const std::string& line : ReadLines(s.DataDir / kEnteredPasswordsFileName)) {
    try {
      levels.insert(std::stoi(line));
    } catch (const std::exception&) {
    }
  }
  return levels;
}

void RememberEnteredPassword(const Start& s, int level) {
  // Returning early leaves the file untouched when the level is there already; a number written
  // twice still reads back once, because the reader builds a set.
  if (ReadEnteredPasswords(s).count(level)) return;
  Rewrite(s.DataDir / kEnteredPasswordsFileName, "the file of entered passwords",
          [level](std::vector<std::string> lines) {
            lines.push_back(std::to_string(level));
            return lines;
          });
}

std::vector<fs::path> ReadRecentCollections(const Start& s) {
  std::vector<fs::path> files;
  for (const std::string& line : ReadLines(s.DataDir / kRecentCollectionsFileName))
    files.emplace_back(line);
  return files;
}

// Counting over all files makes this quadratic, which is fine for a list of at most
// kMostRecentCollections. For example, /a/x/lev and /b/y/lev are named x/lev and y/lev, while a
// lone /c/other is named other.
std::vector<std::string> CollectionNames(const std::vector<fs::path>& files) {
  std::vector<std::string> names;
  for (const fs::path& file : files) {
    const auto same_name = [&file](const fs::path& other) {
      return other.filename() == file.filename();
    };
    const bool shared = std::count_if(files.begin(), files.end(), same_name) > 1;
    names.push_back(shared ? (file.parent_path().filename() / file.filename()).string()
                           : file.filename().string());
  }
  return names;
}

void RememberCollection(const Start& s, const fs::path& file) {
  const std::string entry = file.string();
  // A path with a line break in it could not be read back as one line.
  if (entry.find_first_of("\r\n") != std::string::npos) return;
  Rewrite(s.DataDir / kRecentCollectionsFileName, "the list of opened collections",
          [&entry](std::vector<std::string> lines) {
            // Erasing every copy first means the entry appears once, at the front. Reopening the
            // fifth of eight moves it to the front and keeps eight; a new path added to a full
            // list drops the oldest.
            std::erase(lines, entry);
            lines.insert(lines.begin(), entry);
            if (lines.size() > kMostRecentCollections) lines.resize(kMostRecentCollections);
            return lines;
          });
}
