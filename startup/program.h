#pragma once
// The whole program on a given backend: start-up, the window, and its activation, which runs
// the game until the program ends. Returns the process's exit code.

#include <filesystem>
#include <functional>

#include "startup/start.h"
#include "window/backend.h"

class Window;
struct Game;

// What the test harness is told: the main window once it exists, the game at each activation.
struct ProgramObserver {
  std::function<void(Window&)> on_window;
  std::function<void(Game&)> on_game;
};

int RunProgram(Start& s, Backend& backend, const std::filesystem::path& program_dir,
               const ProgramObserver& observer = {});
