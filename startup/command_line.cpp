// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/command_line.h"

#include <charconv>

const char kUsage[] =
    "usage: korvalith [--record FILE | --replay FILE] [COLLECTION [--level N]]\n"
    "  COLLECTION     open a collection of levels in the common plain-text form on its chooser\n"
    "  --level N      start its level N at once\n"
    "  --record FILE  write a journal of this session to FILE\n"
    "  --replay FILE  play the session of a journal back, then go on live; its record and\n"
    "                 settings files go to a new temporary folder, never the player's\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "The records and settings are kept in $XDG_DATA_HOME/korvalith (~/.local/share/korvalith),\n"
    "or beside the program when a file bestmoves is already there.\n";

namespace {

// The whole text must be a decimal int of at least 1; "3x", "0", "-2", "+3" or an overflowing
// number give 0, which callers take as no number.
int LevelNumber(const std::string& text) {
  int number = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || rest != text.data() + text.size() || number < 1) return 0;
  return number;
}

}  // namespace

// Arguments are scanned left to right, and the first refusal ends the scan. --help or --version
// return at once, so "--help --bogus" shows help while "--bogus --help" is refused.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  auto refuse = [&](const std::string& fault) {
    line.action = CommandLine::Action::Refuse;
    line.fault = fault;
    return line;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      line.action = CommandLine::Action::ShowHelp;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::ShowVersion;
      return line;
    }
    // BUGFIX: a repeated option took its last value without a word, and a second collection
    // was called an unknown option.
    if (arg == "--level") {
      // Valid levels are at least 1, so a nonzero level means --level was already given.
      if (line.level != 0) return refuse("--level is given twice");
      // The ++i consumes the value so it is not also read as a collection. A trailing --level
      // leaves 0 and is refused.
      line.level = i + 1 < args.size() ? LevelNumber(args[++i]) : 0;
      if (line.level == 0) return refuse("--level needs a level number");
      continue;
    }
    // An empty argument falls through to the unknown-option refusal.
    if (!arg.empty() && !arg.starts_with("-")) {
      if (!line.collection.empty())
        return refuse("one collection at a time: " + line.collection.string() + " and " + arg);
      line.collection = arg;
      continue;
    }
    if (arg != "--record" && arg != "--replay") return refuse("unknown option " + arg);
    if (i + 1 == args.size()) return refuse(arg + " needs a file name");
    // The reference lets one repeat check and one assignment serve both options.
    std::filesystem::path& file = arg == "--record" ? line.record : line.replay;
    if (!file.empty()) return refuse(arg + " is given twice");
    // The next argument is taken as the file name even if it starts with '-'.
    file = args[++i];
  }
  // These checks run after the loop, so the order of the arguments on the line does not matter.
  if (!line.record.empty() && !line.replay.empty())
    return refuse("--record and --replay exclude each other");
  if (line.level != 0 && line.collection.empty()) return refuse("--level needs a collection");
  return line;
}
