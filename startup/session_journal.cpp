// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/session_journal.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "startup/atomic_file.h"
#include "startup/data_files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader = "korvalith-journal 1";
constexpr int64_t kLongestSessionMicros = 31LL * 24 * 3600 * 1'000'000;  // a month

std::string ToHex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

std::optional<std::string> FromHex(const std::string& hex) {
  auto value = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = value(hex[i]), lo = value(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes += static_cast<char>(hi * 16 + lo);
  }
  return bytes;
}

}  // namespace

void WriteJournalHead(std::ostream& out, const fs::path& data_dir) {
  out << kHeader << '\n';
  for (const char* name : {kRecordFileName, kSpeedFileName}) {
    const auto bytes = ReadDataFile(data_dir / name, "the file " + std::string(name));
    out << "file " << name << ' ' << (bytes ? ToHex(*bytes) : std::string("absent")) << '\n';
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

void RestoreJournalFiles(const SessionJournal& journal, const fs::path& data_dir) {
  for (const auto& [name, bytes] : journal.files) {
    std::error_code ignored;
    if (!bytes) {
      fs::remove(data_dir / name, ignored);
    } else {
      WriteFileAtomically(data_dir / name, *bytes, "the file " + name + " of the journal");
    }
  }
}
