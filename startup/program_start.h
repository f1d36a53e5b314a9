// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

#include "startup/start.h"

// The directory that holds the running program.
std::filesystem::path ProgramDirectory();

// The steps of start-up before the window: the program's folder and the data folder noted
// (every file is reached through them; the working directory is left alone), the level
// counters, the records read (the file created when missing) and the passwords filled.
void PrepareStart(Start& s, const std::filesystem::path& program_dir,
                  const std::filesystem::path& data_dir);
