// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ways the figure takes on a board when she is sent somewhere: the shortest walk to a cell,
// and the cheapest way to bring one gem to a cell. Where two ways are equally good, the one
// found first by trying the directions in kTryOrder is taken.

#include <vector>

#include "solver/directions.h"
#include "solver/grid.h"

// The shortest walk from cell `from` to cell `to` that pushes nothing; empty when she is there
// already or cannot get there.
std::vector<Direction> WalkPath(const Grid& grid, int from, int to);

// The moves that bring the gem on cell `gem` to cell `to`, the figure starting on cell `from`
// and the other gems standing still: fewest pushes, then fewest moves; empty when it cannot be
// done.
std::vector<Direction> PushPath(const Grid& grid, int from, int gem, int to);
