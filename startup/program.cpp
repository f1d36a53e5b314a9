// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/program.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "core/game.h"
#include "core/game_loop.h"
#include "screens/handlers.h"
#include "startup/collection.h"
#include "startup/program_start.h"
#include "startup/session_journal.h"
#include "window/fatal_error.h"
#include "window/fatal_message.h"

int RunProgram(Start& s, Backend& backend, const std::filesystem::path& program_dir,
               const ProgramOptions& options, const ProgramObserver& observer) {
  std::unique_ptr<Window> window;
  std::optional<Game> game;  // outlives a fatal fault: its timer handlers run under the message
  std::ofstream journal;
  try {
    const std::filesystem::path data_dir =
        options.data_dir.empty() ? program_dir : options.data_dir;
    // The player's data folder is made on the first start.
    std::error_code error;
    std::filesystem::create_directories(data_dir, error);
    if (error)
      throw FatalFileError("The folder " + data_dir.string() +
                           " could not be made: " + error.message() + ".");
    SessionJournal replay = options.replay.value_or(SessionJournal{});
    std::filesystem::path collection = options.collection;
    int collection_level = options.collection_level;
    if (options.replay) {
      if (auto replayed = RestoreJournalFiles(replay, data_dir)) {
        collection = *replayed;
        collection_level = replay.collection->level;
      }
    }
    if (!options.record.empty()) {
      // BUGFIX: a data file that could not be read left a journal cut off after its first line;
      // the files are read before the journal is made.
      std::ostringstream head;
      WriteJournalHead(head, data_dir, collection, collection_level);
      journal.open(options.record, std::ios::binary | std::ios::trunc);
      if (!journal)
        throw FatalFileError("The journal " + options.record.string() + " could not be created.");
      journal << head.str() << std::flush;
    }
    PrepareStart(s, program_dir, data_dir);
    if (!collection.empty()) {
      CommandLineCollection opened = CollectionToOpen(collection, collection_level, data_dir);
      if (!opened.set) throw FatalFileError(opened.error);
      OpenFirst(s, std::move(opened.set), collection_level);
    }
    window = std::make_unique<Window>(backend, program_dir);
    if (journal.is_open()) window->RecordTo(journal);
    window->ReplayFrom(std::move(replay.entries));
    if (observer.on_window) observer.on_window(*window);
    window->Load();
    backend.ShowWindow(backend.ScreenWidth() == 640);
    // The window's activation. Unloading and showing it again unwinds to here, so repeated
    // returns to the title never pile up on the stack.
    for (;;) {
      try {
        Game& g = game.emplace(Game{s, *window, {}});
        if (observer.on_game) observer.on_game(g);
        ConnectHandlers(g);
        RunGame(g);
      } catch (const ReloadWindow&) {
        window->Load();
      }
    }
  } catch (const EndProgram&) {
    return 0;
  } catch (const FatalFileError& e) {
    std::fprintf(stderr, "korvalith: %s\n", e.what());
    if (observer.on_fatal) observer.on_fatal(e.what());
    if (!window || !window->loaded()) {
      // The pictures of our own window may be what is missing.
      // BUGFIX: the system's box ran in a process of its own that ignored TERM and INT and
      // outlived a killed game, and was wider than a small screen; the game's own window shows
      // the fault, wrapped, and its wait watches the signals.
      ShowFatalMessage(backend, e.what());
    } else {
      try {
        window->MessageBox(e.what(), "Korvalith", MessageIcon::Error, MessageButtons::Ok);
      } catch (const EndProgram&) {
      }
    }
    return 1;
  }
}
