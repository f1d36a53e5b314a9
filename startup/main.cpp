#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "startup/collection.h"
#include "startup/game_folders.h"
#include "startup/program.h"
#include "startup/program_start.h"
#include "window/sdl_backend.h"

namespace {

constexpr const char* kUsage =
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

std::optional<int> LevelNumber(const std::string& text) {
  int number = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || rest != text.data() + text.size() || number < 1) return std::nullopt;
  return number;
}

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
    std::filesystem::path collection;
    std::optional<int> level;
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
      } else if (arg == "--level") {
        level = i + 1 < argc ? LevelNumber(argv[++i]) : std::nullopt;
        if (!level) {
          std::fprintf(stderr, "korvalith: --level needs a level number\n%s", kUsage);
          return 2;
        }
      } else if (!arg.starts_with("-") && collection.empty()) {
        collection = arg;
      } else {
        std::fprintf(stderr, "korvalith: unknown option %s\n%s", arg.c_str(), kUsage);
        return 2;
      }
    }
    if (!options.record.empty() && !options.replay.empty()) {
      std::fprintf(stderr, "korvalith: --record and --replay exclude each other\n%s", kUsage);
      return 2;
    }
    if (level && collection.empty()) {
      std::fprintf(stderr, "korvalith: --level needs a collection\n%s", kUsage);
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
    if (!collection.empty()) {
      // Every fault of the collection is told before a window opens.
      CommandLineCollection opened =
          CollectionToOpen(collection, level.value_or(0), options.data_dir);
      if (!opened.set) {
        std::fprintf(stderr, "korvalith: %s\n", opened.error.c_str());
        return 2;
      }
      options.collection = opened.set->source;
      options.collection_level = level.value_or(0);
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
