// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game and the player need from a level file, with one line per problem found.

#include <string>
#include <vector>

#include "solver/grid.h"

// Problems of a level file's bytes; solving is tried for at most solve_seconds.
std::vector<std::string> CheckLevelFile(const std::string& bytes, double solve_seconds);

// Problems of a grid alone, without the solver.
std::vector<std::string> CheckGridShape(const Grid& grid);
