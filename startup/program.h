#pragma once
// The whole program on a given backend: start-up, the window, and its activation, which runs
// the game until the program ends. Returns the process's exit code.

#include <filesystem>

#include "startup/start.h"
#include "window/backend.h"

int RunProgram(Start& s, Backend& backend, const std::filesystem::path& program_dir);
