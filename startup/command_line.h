#pragma once
// The game's command line.

#include <filesystem>
#include <string>
#include <vector>

extern const char kUsage[];

struct CommandLine {
  enum class Action { Play, ShowHelp, ShowVersion, Refuse } action = Action::Play;
  std::filesystem::path record;  // --record FILE
  std::filesystem::path replay;  // --replay FILE
  std::string fault;             // why it was refused
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
