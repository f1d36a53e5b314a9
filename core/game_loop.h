// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/game.h"

// The game as the player meets it after start-up: the title menu, then the levels.
void RunGame(Game& g);

// The level editor's T: the level of a level file's bytes played from its start with every aid,
// until Escape, F12 or its solution brings the editor back. Nothing of it is recorded, and the
// set played before is played again afterwards.
void TryLevel(Game& g, const std::string& terrain);
