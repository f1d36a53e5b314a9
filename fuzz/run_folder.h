// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A folder of the fuzz run's own, made once and removed when the run ends.

#include <unistd.h>

#include <filesystem>
#include <string>

struct RunFolder {
  explicit RunFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() /
             ("korvalith-fuzz-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~RunFolder() { std::filesystem::remove_all(path); }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const std::filesystem::path path;
};
