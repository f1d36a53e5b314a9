// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A session journal file: the data files as the session found them, then the window's entries
// (window/journal.h). Replaying it in a folder holding those files runs the same session.
//
//   korvalith-journal 1
//   file bestmoves 3939393939390d0a...   the file's bytes in hexadecimal, or "absent"
//   file speed absent
//   file collections/mine-0a1b2c3d/bestmoves 31...   every other file of the data folder
//   collection 0 6d696e652e747874 23232323...  the collection the session opened first: the level
//                                              it began at (0: its chooser), its name and text
//   1 wake 0
//   ...

#include <deque>
#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "startup/text_file.h"
#include "window/journal.h"

class Window;

struct JournalCollection {
  int level = 0;     // where the session began: 0 its chooser, else that level
  std::string name;  // its file's name, which names its records' folder
  std::string text;
};

struct SessionJournal {
  // Path in the data folder: bytes, or none when absent.
  std::map<std::string, std::optional<std::string>> files;
  std::optional<JournalCollection> collection;
  std::deque<JournalEntry> entries;
};

// The journal's first lines, for the data files in `data_dir` as they stand now, and the
// collection the session opens first when `collection` names one.
void WriteJournalHead(std::ostream& out, const std::filesystem::path& data_dir,
                      const std::filesystem::path& collection = {}, int collection_level = 0);

// Throws std::runtime_error naming the file and the line it cannot read.
SessionJournal ReadJournal(const std::filesystem::path& file);

// The journal in `text`; a fault is a std::runtime_error naming `file` and the line.
SessionJournal ReadJournalText(std::istream& text, const std::filesystem::path& file);

// Puts the journal's data files into `data_dir` as the session found them; returns where its
// collection now lies, or nothing when it has none.
std::optional<std::filesystem::path> RestoreJournalFiles(const SessionJournal& journal,
                                                         const std::filesystem::path& data_dir);

// A text file from outside the data folder (a collection the player opens mid-session), kept in
// the session's journal so that its replay reads the file as it was, or fails as it failed.
TextFileReading ReadJournaledTextFile(Window& w, const std::filesystem::path& file);
