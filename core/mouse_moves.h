// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Playing with the mouse: a press on a cell the figure can reach walks her there by a shortest
// path, and a press on a gem beside her pushes it one cell away from her. A press on another gem
// chooses it; a press on a cell then pushes the chosen gem there by the fewest pushes, then the
// fewest moves. Each step is a move as if by key, one per pass of the game loop, so it is
// animated, counted and undone alike.

#include <vector>

#include "core/game.h"
#include "core/move_rules.h"

// The shortest walk from cell (fx, fy) to cell (tx, ty) that pushes nothing; empty when she
// is there already or cannot get there.
std::vector<Direction> WalkPath(const Start& s, int fx, int fy, int tx, int ty);

// The moves that bring the gem at (gx, gy) to (tx, ty), the figure starting at (px, py) and the
// other gems standing still: fewest pushes, then fewest moves; empty when it cannot be done.
std::vector<Direction> PushPath(const Start& s, int px, int py, int gx, int gy, int tx, int ty);

// A press on the playing surface at pixel (x, y): taken up by the game loop's next pass.
void FieldPressed(Game& g, int x, int y);

// Makes the next move of what the mouse asked for; tells whether it moved.
bool MouseStep(Game& g);

// A key, or a new press, ends the walk after the step being made.
void StopMouseWalk(Game& g);
