// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A freshly loaded level drawn in five passes and shown at once; the break-up of solved gems.

#include "core/game.h"

// Draws the level held raw in Terrain, and counts its gems and finds its start cell.
void DrawLevel(Game& g);

void CompletionAnimation(Game& g);
