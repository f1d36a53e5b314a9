// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hint (key H) and the deadlock warnings, as the game loop runs them. The solver works on
// the window's worker with a copy of the position; what it finds comes back into LevelState
// through the pump and is shown by the loop's next pass.

#include "core/game.h"

// For a level just started: nothing shown, no solver work under way.
void ResetAids(Game& g);

// After a move, an undo or a redo: the hint goes; when a gem moved, the gems that can never be
// placed are marked at once and a proof of the position is wanted once the game is idle.
void AfterMove(Game& g);

// Key H: the solver looks for the next push; the field says it is thinking. Asked again in the
// same position, it thinks longer each time.
void AskHint(Game& g);

// A key stops the solver thinking about a hint; tells whether it was.
bool StopThinking(Game& g);

// A level solved: the hint's marks and words go with it, and the solver stops.
void PutAidsAway(Game& g);

// Shows what the solver handed back and, when `idle`, starts a wanted proof.
void AidsStep(Game& g, bool idle);
