// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's command line.

#include <filesystem>
#include <string>
#include <vector>

extern const char kUsage[];

struct CommandLine {
  enum class Action { Play, ShowHelp, ShowVersion, Refuse } action = Action::Play;
  std::filesystem::path record;      // --record FILE
  std::filesystem::path replay;      // --replay FILE
  std::filesystem::path collection;  // COLLECTION: opened on its chooser
  int level = 0;                     // --level N: its level N started at once; 0: none
  std::string fault;                 // why it was refused
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
