// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Collections of levels in the common plain-text form, opened by the player, and the shipped
// set described alike for the chooser.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "startup/level_set.h"
#include "startup/start.h"
#include "startup/text_file.h"

struct CollectionOpening {
  std::shared_ptr<const LevelSet> set;  // null when the text is no collection at all
  std::string error;                    // then why
};

// The levels of a collection's text. Levels that do not fit the field or cannot be read are
// kept with their fault; a text over the reader's limit or without levels is an error. Records
// kept by file before, under `data_dir` in a folder named from `file` and a hash of `text`, are
// carried over from there.
CollectionOpening CollectionFromText(const std::string& text, const std::filesystem::path& file,
                                     const std::filesystem::path& data_dir);

// The same for a file, read by `read`; a missing or unreadable one, or one over the limit, is an
// error.
using TextFileReader = std::function<TextFileReading(const std::filesystem::path&)>;
CollectionOpening OpenCollectionFile(const std::filesystem::path& file,
                                     const std::filesystem::path& data_dir,
                                     const TextFileReader& read = ReadTextFile);

// Where records were kept by file: "collections/<name>-<8 hex digits>", the name cut to
// letters, digits, '-' and '_'.
std::filesystem::path CollectionFolder(const std::filesystem::path& file, const std::string& text);

// The shipped set: each board from its level file, the titles and par from the levels' source
// beside them when it is there.
LevelSet ShippedLevelSet(const Start& s);

// Makes `set` the set played, with the records it kept by file carried over.
void PlayCollection(Start& s, std::shared_ptr<const LevelSet> set);

// A collection named on the command line, with the level to start at (0: its chooser), or why
// it cannot be played.
struct CommandLineCollection {
  std::shared_ptr<const LevelSet> set;
  std::string error;
};
CommandLineCollection CollectionToOpen(const std::filesystem::path& file, int level,
                                       const std::filesystem::path& data_dir);

// The first activation shows the collection's chooser (level 0) or starts its level.
void OpenFirst(Start& s, std::shared_ptr<const LevelSet> set, int level);
