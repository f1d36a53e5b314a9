// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What input and the two timers mean to the game: the handlers of the surface and the timers.

#include "core/game.h"

void Screen_KeyDown(Game& g, int key);
void Screen_KeyUp(Game& g, int key);
void Timer1_Timer(Game& g);
void Timer2_Timer(Game& g);

// Gives the freshly loaded window's surface and timers the handlers above.
void ConnectMainWindowHandlers(Game& g);
