#pragma once
// The whole program on a given backend: start-up, the window, and its activation, which runs
// the game until the program ends. Returns the process's exit code.

#include <filesystem>
#include <functional>

#include "startup/start.h"
#include "window/backend.h"

class Window;

// `on_window` is told of the main window once it exists (the test harness reads it).
int RunProgram(Start& s, Backend& backend, const std::filesystem::path& program_dir,
               const std::function<void(Window&)>& on_window = nullptr);
