#include "startup/program.h"

#include <cstdio>
#include <memory>

#include "core/game.h"
#include "core/game_loop.h"
#include "screens/handlers.h"
#include "startup/fatal_error.h"
#include "startup/program_start.h"

int RunProgram(Start& s, Backend& backend, const std::filesystem::path& program_dir,
               const ProgramObserver& observer) {
  std::unique_ptr<Window> window;
  try {
    PrepareStart(s, program_dir);
    window = std::make_unique<Window>(backend, program_dir);
    if (observer.on_window) observer.on_window(*window);
    window->Load();
    backend.ShowWindow(backend.ScreenWidth() == 640);
    // The window's activation. Unloading and showing it again unwinds to here, so repeated
    // returns to the title never pile up on the stack.
    for (;;) {
      try {
        Game g{s, *window, {}};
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
    if (!window) {
      backend.ReportFatal(e.what());  // the pictures of our own window may be what is missing
    } else {
      try {
        window->MessageBox(e.what(), "Korvalith", MessageIcon::Error, MessageButtons::Ok);
      } catch (const EndProgram&) {
      }
    }
    return 1;
  }
}
