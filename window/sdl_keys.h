// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The game's key code (the classic virtual-key numbering) for an SDL key, or 0 for a key the
// game has no code for. Of the modifiers only Ctrl changes a code, and only for the chords
// of undo and redo.
int GameKeyCode(int32_t sdl_keycode, uint16_t sdl_modifiers = 0);
