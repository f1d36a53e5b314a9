// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "startup/collection.h"
#include "startup/command_line.h"
#include "startup/game_folders.h"
#include "startup/program.h"
#include "startup/program_start.h"
#include "startup/session_journal.h"
#include "window/quit_signals.h"
#include "window/sdl_backend.h"

namespace {

// A replay gets data files of its own, so that it can never touch the player's records; they go
// with the replay.
// BUGFIX: the folder was made before the journal was read and never removed, so every replay,
// even a refused one, left one behind.
class ReplayFolder {
 public:
  ReplayFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korvalith-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the replay");
    path_ = pattern;
  }
  ~ReplayFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  // BUGFIX: a second TERM during the exit killed the program as the backend unblocked the
  // signals, before the replay's folder was removed; they stay blocked to the process's end.
  BlockQuitSignals();
  try {
    const CommandLine line = ParseCommandLine({argv + 1, argv + argc});
    switch (line.action) {
      case CommandLine::Action::ShowHelp: std::fputs(kUsage, stdout); return 0;
      case CommandLine::Action::ShowVersion: std::puts("korvalith " KORVALITH_VERSION); return 0;
      case CommandLine::Action::Refuse:
        std::fprintf(stderr, "korvalith: %s\n%s", line.fault.c_str(), kUsage);
        return 2;
      case CommandLine::Action::Play: break;
    }
    ProgramOptions options;
    options.record = line.record;
    const std::filesystem::path program_dir = ProgramDirectory();
    std::optional<ReplayFolder> replay_folder;
    if (!line.replay.empty()) {
      options.replay = ReadJournal(line.replay);
      options.data_dir = replay_folder.emplace().path();
      std::fprintf(stderr, "korvalith: the replay keeps its data files in %s\n",
                   options.data_dir.c_str());
    } else {
      options.data_dir =
          PlayerDataDirectory(program_dir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    }
    if (!line.collection.empty()) {
      // Every fault of the collection is told before a window opens.
      CommandLineCollection opened =
          CollectionToOpen(line.collection, line.level, options.data_dir);
      if (!opened.set) {
        std::fprintf(stderr, "korvalith: %s\n", opened.error.c_str());
        return 2;
      }
      options.collection = opened.set->source;
      options.collection_level = line.level;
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
