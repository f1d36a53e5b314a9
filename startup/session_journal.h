// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A session journal file: the data files as the session found them, then the window's entries
// (window/journal.h). Replaying it in a folder holding those files runs the same session.
//
//   korvalith-journal 1
//   file bestmoves 3939393939390d0a...   the file's bytes in hexadecimal, or "absent"
//   file speed absent
//   1 wake 0
//   ...

#include <deque>
#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "window/journal.h"

struct SessionJournal {
  std::map<std::string, std::optional<std::string>> files;  // name: bytes, or none when absent
  std::deque<JournalEntry> entries;
};

// The journal's first lines, for the data files in `data_dir` as they stand now.
void WriteJournalHead(std::ostream& out, const std::filesystem::path& data_dir);

// Throws std::runtime_error naming the file and the line it cannot read.
SessionJournal ReadJournal(const std::filesystem::path& file);

// The journal in `text`; a fault is a std::runtime_error naming `file` and the line.
SessionJournal ReadJournalText(std::istream& text, const std::filesystem::path& file);

// Puts the journal's data files into `data_dir` as the session found them.
void RestoreJournalFiles(const SessionJournal& journal, const std::filesystem::path& data_dir);
