// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the game's files are: those it comes with (levels, pictures, help file) and the player's
// record and settings files. Both the build folder and an install anywhere work.

#include <filesystem>

// The folder that holds the levels, pictures and help file: the program's own folder when the
// pictures lie beside it (the build folder, a portable copy), else `installed` (relative to the
// program's folder, as an install lays it out) when it exists, else `otherwise`.
std::filesystem::path GameFilesDirectory(const std::filesystem::path& program_dir,
                                         const std::filesystem::path& installed,
                                         const std::filesystem::path& otherwise);

// The folder of the record and settings files: the program's own folder when it already holds a
// record file (a portable copy, or the files of a version that kept them there), else
// korvalith/ in the player's data folder. The arguments are the environment's XDG_DATA_HOME and
// HOME, null when unset. Throws when neither names a folder.
std::filesystem::path PlayerDataDirectory(const std::filesystem::path& program_dir,
                                          const char* xdg_data_home, const char* home);
