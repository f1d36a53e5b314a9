// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Level texts read from disk, by the game and the level toolkit alike: only regular files, and
// never more than a level text may hold, whatever size the system reports.

#include <filesystem>
#include <string>

struct TextFileReading {
  std::string bytes;
  std::string fault;  // empty when read: else why not, in plain words after the file's name
};

// At most kMostTextBytes of `file`; a file that is not there, is a folder, a device or a pipe, is
// longer or cannot be read is refused at once with its fault.
TextFileReading ReadTextFile(const std::filesystem::path& file);
