#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "startup/program.h"
#include "startup/program_start.h"
#include "window/sdl_backend.h"

namespace {

constexpr const char* kUsage =
    "usage: korvalith [--record FILE | --replay FILE]\n"
    "  --record FILE  write a journal of this session to FILE\n"
    "  --replay FILE  play the session of a journal back, then go on live; its record and\n"
    "                 settings files go to a new temporary folder, never the player's\n";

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
      if ((arg == "--record" || arg == "--replay") && i + 1 < argc) {
        (arg == "--record" ? options.record : options.replay) = argv[++i];
      } else {
        std::fprintf(stderr, "korvalith: unknown option %s\n%s", arg.c_str(), kUsage);
        return 2;
      }
    }
    if (!options.record.empty() && !options.replay.empty()) {
      std::fprintf(stderr, "korvalith: --record and --replay exclude each other\n%s", kUsage);
      return 2;
    }
    if (!options.replay.empty()) {
      options.data_dir = NewReplayFolder();
      std::fprintf(stderr, "korvalith: the replay keeps its data files in %s\n",
                   options.data_dir.c_str());
    }
    const std::filesystem::path dir = ProgramDirectory();
    SdlBackend backend(dir / "assets");
    Start s;
    return RunProgram(s, backend, dir, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvalith: %s\n", e.what());
    return 1;
  }
}
