// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole program on a given backend: start-up, the window, and its activation, which runs
// the game until the program ends. Returns the process's exit code.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "startup/session_journal.h"
#include "startup/start.h"
#include "window/backend.h"

class Window;
struct Game;

// What the test harness is told: the main window once it exists, the game at each activation,
// the message of a fatal fault as it is shown.
struct ProgramObserver {
  std::function<void(Window&)> on_window;
  std::function<void(Game&)> on_game;
  std::function<void(const std::string&)> on_fatal = {};
};

// What the command line may ask for.
struct ProgramOptions {
  std::filesystem::path data_dir;  // the record and settings files; empty: the program's folder
  std::filesystem::path record;    // write the session's journal to this file
  std::optional<SessionJournal> replay;  // play this journal back, its data files put in data_dir
  std::filesystem::path collection;      // opened on its chooser, or at collection_level
  int collection_level = 0;
};

int RunProgram(Start& s, Backend& backend, const std::filesystem::path& program_dir,
               const ProgramOptions& options = {}, const ProgramObserver& observer = {});
