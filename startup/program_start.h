#pragma once

#include <filesystem>

#include "startup/start.h"

// The directory that holds the running program.
std::filesystem::path ProgramDirectory();

// The steps of start-up before the window: the program's folder made current, the level
// counters, the records read (the file created when missing) and the passwords filled.
void PrepareStart(Start& s, const std::filesystem::path& program_dir);
