// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the level editor puts things on the playfield: the board in smaller cells than in play,
// the palette and the keys beside it, the status lines under it.

#include "window/image.h"

inline constexpr int kEditCell = 24;
inline constexpr int kEditFieldX = 40, kEditFieldY = 40;
inline constexpr int kPaletteX = 488, kPaletteY = 40, kPaletteStep = 32;
inline constexpr int kEditorKeysY = 260;  // a line each 12 pixels, above the status lines
inline constexpr int kEditorKeysStep = 12;
inline constexpr int kEditorStatusY = 334;  // the verdict; the difficulty, title and note below
inline constexpr int kEditorLineStep = 20;

// The status lines' colours: a way through, a reason it cannot be played, the rest, and a
// title being typed.
inline constexpr Rgb kEditorGood{0, 200, 0};
inline constexpr Rgb kEditorBad{230, 60, 60};
inline constexpr Rgb kEditorPlain{200, 200, 200};
inline constexpr Rgb kEditorLit{255, 220, 0};
