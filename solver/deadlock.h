// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cheap proofs that a level can no longer be solved, fast enough to run after every push: a
// gem on a cell from which no push leads to a target, and a group of gems that lock each other
// in place with one of them off its target. Both only ever claim what is certain.

#include <vector>

#include "solver/grid.h"

// Cells from which a gem, alone in the room, can never be pushed onto a target.
std::vector<bool> DeadCells(const Grid& grid);

// The gems off target that can never reach one, by cell index, in ascending order.
std::vector<int> DeadGems(const Grid& grid);
