#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "startup/game_folders.h"
#include "startup/program.h"
#include "startup/program_start.h"
#include "window/sdl_backend.h"

namespace {

constexpr const char* kUsage =
    "usage: korvalith [--record FILE | --replay FILE]\n"
    "  --record FILE  write a journal of this session to FILE\n"
    "  --replay FILE  play the session of a journal back, then go on live; its record and\n"
    "                 settings files go to a new temporary folder, never the player's\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "The records and settings are kept in $XDG_DATA_HOME/korvalith (~/.local/share/korvalith),\n"
    "or beside the program when a file bestmoves is already there.\n";

// A replay gets data files of its own, so that it can never touch the player's records.
std::filesystem::path NewReplayFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "korvalith-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the replay");
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
      }
      if (arg == "--version") {
        std::puts("korvalith " KORVALITH_VERSION);
        return 0;
      }
      if ((arg == "--record" || arg == "--replay") && i + 1 < argc) {
        (arg == "--record" ? options.record : options.replay) = argv[++i];
      } else if (arg == "--record" || arg == "--replay") {
        std::fprintf(stderr, "korvalith: %s needs a file name\n%s", arg.c_str(), kUsage);
        return 2;
      } else {
        std::fprintf(stderr, "korvalith: unknown option %s\n%s", arg.c_str(), kUsage);
        return 2;
      }
    }
    if (!options.record.empty() && !options.replay.empty()) {
      std::fprintf(stderr, "korvalith: --record and --replay exclude each other\n%s", kUsage);
      return 2;
    }
    const std::filesystem::path program_dir = ProgramDirectory();
    if (!options.replay.empty()) {
      options.data_dir = NewReplayFolder();
      std::fprintf(stderr, "korvalith: the replay keeps its data files in %s\n",
                   options.data_dir.c_str());
    } else {
      options.data_dir =
          PlayerDataDirectory(program_dir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    }
    const std::filesystem::path game_dir =
        GameFilesDirectory(program_dir, KORVALITH_DATA_FROM_BIN, program_dir);
    SdlBackend backend(game_dir / "assets");
    Start s;
    return RunProgram(s, backend, game_dir, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvalith: %s\n", e.what());
    return 1;
  }
}
