// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: any arguments are taken or refused, never half of each, and what is
// taken reads back alike when written out again.

#include "startup/command_line.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/arguments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> args = ArgumentsFromBytes(data, size);
  const CommandLine line = ParseCommandLine(args);
  using Action = CommandLine::Action;
  if ((line.action == Action::Refuse) == line.fault.empty()) std::abort();
  if (line.action != Action::Play) return 0;
  if (!line.record.empty() && !line.replay.empty()) std::abort();
  std::vector<std::string> again;
  if (!line.record.empty()) again = {"--record", line.record.string()};
  if (!line.replay.empty()) again = {"--replay", line.replay.string()};
  if (!line.collection.empty()) again.push_back(line.collection.string());
  if (line.level != 0) again.insert(again.end(), {"--level", std::to_string(line.level)});
  const CommandLine back = ParseCommandLine(again);
  if (back.action != Action::Play || back.record != line.record || back.replay != line.replay ||
      back.collection != line.collection || back.level != line.level)
    std::abort();
  return 0;
}
