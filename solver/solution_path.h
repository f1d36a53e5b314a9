// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solution a search found, spelled out move by move from the states on its way.

#include <cstdint>
#include <string>

#include "solver/room.h"
#include "solver/state_table.h"

// The moves from state 0 of `states`, the figure on room cell `start_player`, to state `goal`,
// through each state's parent: before each push the walk to it by a shortest path (udlr), then
// the push (UDLR). Keys hold `gem_count` room cells, sorted, then the figure's part; the push
// that made a state is the one gem cell in which it differs from its parent.
std::string SolutionTo(const StateTable& states, const Room& room, int gem_count, int start_player,
                       uint32_t goal);
