// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/game.h"

// Gives the freshly loaded window's controls and timer the game's handlers.
void ConnectHandlers(Game& g);
