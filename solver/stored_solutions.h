// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The best solutions of a folder of level files, kept in one text file beside them: a line
// "NAME BOARD SOLUTION" for each level, where BOARD is a hash of the cells the solution was
// proven on, so that a level file changed since is never credited with it.

#include <optional>
#include <string>

#include "solver/grid.h"

inline constexpr char kSolutionsFile[] = "solutions";

// The line of the solutions file for the level file `name`.
std::string SolutionEntry(const std::string& name, const Grid& grid, const std::string& solution);

// The solution stored in `text` for the level file `name`, when it was proven on this grid.
std::optional<std::string> StoredSolution(const std::string& text, const std::string& name,
                                          const Grid& grid);
