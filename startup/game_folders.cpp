// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/game_folders.h"

#include <stdexcept>

#include "startup/data_files.h"

namespace fs = std::filesystem;

fs::path GameFilesDirectory(const fs::path& program_dir, const fs::path& installed,
                            const fs::path& otherwise) {
  // The error code keeps each check from throwing: a folder that cannot be looked at counts as
  // absent, and the next choice is tried.
  std::error_code error;
  if (fs::is_directory(program_dir / "assets", error)) return program_dir;
  // lexically_normal folds the `..` parts of a path relative to the program's folder without
  // touching the disk, so bin/../share/x becomes share/x.
  const fs::path shared = (program_dir / installed).lexically_normal();
  if (fs::is_directory(shared, error)) return shared;
  return otherwise;
}

fs::path PlayerDataDirectory(const fs::path& program_dir, const char* xdg_data_home,
                             const char* home) {
  std::error_code error;
  // A record file beside the program wins over the environment, so a portable copy keeps using its
  // own folder.
  if (fs::exists(program_dir / kRecordFileName, error)) return program_dir;
  // A relative XDG_DATA_HOME is invalid and to be ignored, as an empty one.
  if (xdg_data_home && fs::path(xdg_data_home).is_absolute())
    return fs::path(xdg_data_home) / "korvalith";
  // An empty HOME counts as unset.
  if (home && *home) return fs::path(home) / ".local" / "share" / "korvalith";
  throw std::runtime_error(
      "neither XDG_DATA_HOME nor HOME is set, so there is no folder for the records");
}
