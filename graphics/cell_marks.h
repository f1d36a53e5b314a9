// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Marks the play aids leave on the field: a frame round the gem chosen to be pushed, one round
// a cell the chosen gem cannot be pushed to, one round a gem that can never be placed, and the
// hint: its gem framed, the walk to it dotted and an arrow where the gem goes.

#include "core/game.h"
#include "core/move_rules.h"

enum class CellMark { None, Chosen, Refused, Dead, HintGem };

// The marks' colours; the hint's dots and arrow have the hint gem's.
inline constexpr Rgb kChosenColour{255, 214, 40};
inline constexpr Rgb kRefusedColour{230, 40, 40};
inline constexpr Rgb kDeadColour{200, 0, 0};
inline constexpr Rgb kHintColour{40, 220, 255};

// Draws the mark round the cell with corner (x, y), or with None draws the cell again as the
// level shows it; shown at once.
void DrawCellMark(Game& g, int x, int y, CellMark mark);

// A dot in the middle of a cell of the hint's walk.
void DrawHintStep(Game& g, int x, int y);

// An arrow in the cell with corner (x, y) pointing in direction d: where the hinted gem goes.
void DrawHintArrow(Game& g, int x, int y, Direction d);
