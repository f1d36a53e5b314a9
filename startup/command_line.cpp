#include "startup/command_line.h"

const char kUsage[] =
    "usage: korvalith [--record FILE | --replay FILE]\n"
    "  --record FILE  write a journal of this session to FILE\n"
    "  --replay FILE  play the session of a journal back, then go on live; its record and\n"
    "                 settings files go to a new temporary folder, never the player's\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "The records and settings are kept in $XDG_DATA_HOME/korvalith (~/.local/share/korvalith),\n"
    "or beside the program when a file bestmoves is already there.\n";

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
    if (arg != "--record" && arg != "--replay") return refuse("unknown option " + arg);
    if (i + 1 == args.size()) return refuse(arg + " needs a file name");
    (arg == "--record" ? line.record : line.replay) = args[++i];
  }
  if (!line.record.empty() && !line.replay.empty())
    return refuse("--record and --replay exclude each other");
  return line;
}
