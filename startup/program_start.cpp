// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/program_start.h"

#include "startup/data_files.h"
#include "startup/passwords.h"

std::filesystem::path ProgramDirectory() {
  std::error_code error;
  // On Linux, /proc/self/exe names the running executable; when it cannot be read, the working
  // directory is used.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : exe.parent_path();
}

void PrepareStart(Start& s, const std::filesystem::path& program_dir,
                  const std::filesystem::path& data_dir) {
  s.ProgramDir = program_dir;
  s.DataDir = data_dir;
  s.Level = 0;
  s.FloorTile = 2;
  // This comes after DataDir is set, since the records are reached through it.
  LoadBestMoves(s);
  InitPasswords(s);
}
