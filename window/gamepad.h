// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game controller as the game knows it: each of its buttons stands for a key, so the pad plays
// through the same queue of commands as the keyboard. The pad or stick walks, A undoes as Return,
// B restarts as Escape, X redoes, Y asks for a hint, Start goes to the title as F12; on the title,
// the chooser and the message screens those keys choose and confirm.

#include "window/backend.h"

enum class PadButton { Up, Down, Left, Right, A, B, X, Y, Start };

// The game's key code a pad button stands for.
int KeyOfPadButton(PadButton button);

// A PadDown or PadUp event as the key-down or key-up of its key; any other event as it is.
PlatformEvent AsKeyEvent(const PlatformEvent& event);
