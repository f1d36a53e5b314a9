// The game's command line: any arguments are taken or refused, never half of each, and what is
// taken reads back alike when written out again.

#include "startup/command_line.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The arguments, separated by NUL bytes as the system hands them over.
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  const CommandLine line = ParseCommandLine(args);
  using Action = CommandLine::Action;
  if ((line.action == Action::Refuse) == line.fault.empty()) std::abort();
  if (line.action != Action::Play) return 0;
  if (!line.record.empty() && !line.replay.empty()) std::abort();
  std::vector<std::string> again;
  if (!line.record.empty()) again = {"--record", line.record.string()};
  if (!line.replay.empty()) again = {"--replay", line.replay.string()};
  const CommandLine back = ParseCommandLine(again);
  if (back.action != Action::Play || back.record != line.record || back.replay != line.replay)
    std::abort();
  return 0;
}
