// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/game.h"

// The game as the player meets it after start-up: the title menu, then the levels.
void RunGame(Game& g);
