// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two floating sprite boxes, the player's and the pushed gem's, and the glide of a move.

#include "core/game.h"
#include "core/move_rules.h"

// Gives box kGemBox or kPlayerBox sprite n over the surface at (x, y) and moves it there; ends with
// one pump. The sprite is as large as the box.
void DrawSprite(Game& g, int box, int x, int y, int n, int refresh);

// DrawSprite at the point (x, y) of the level's grid, where the field view shows it.
void DrawFieldSprite(Game& g, int box, int x, int y, int n, int refresh);

// Makes both boxes as large as the field view's cells.
void SizeSpriteBoxes(Game& g);

// Where both boxes wait between levels and in the finale: below the window, out of sight.
inline constexpr int kParkedX = 10, kParkedY = 600;
// Where both boxes wait while the level's gems light up: left of the window, out of sight.
inline constexpr int kAsideX = -100, kAsideY = 100;
// How far left of the figure the gem box is put after each pass: past the window's left edge
// from any cell, so a finished push leaves no gem floating over the field.
inline constexpr int kGemBoxAside = 632;

// Sends both boxes to their parking place with nothing in them.
void ParkSpriteBoxes(Game& g);

// Glides the player one cell in direction d, pushing the gem ahead of it when `push` is set.
void AnimateMove(Game& g, Direction d, bool push);
