// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The level chooser (key L): the levels of a set as small pictures of their boards with the
// player's records, to play any level that is open.

#include <set>
#include <string>
#include <vector>

#include "core/game.h"

enum class ChooserOutcome { Back, Play };

// Shows the set being played, or the shipped set. Play: the chosen set is the one played and
// Level and FloorTile are those of the level before the chosen one, as a password leaves them.
ChooserOutcome LevelChooser(Game& g);

// Whether level n of the shipped set is open: the first, solved, after a solved one, or one
// whose password was entered. `records` are indexed by level from 1.
bool ShippedLevelOpen(const std::vector<std::string>& records, const std::set<int>& entered, int n);
