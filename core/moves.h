// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Walking, pushing, the move history and undo, as the game loop runs them in each pass.

#include <cstdint>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/move_rules.h"

// How long an arrow key is down before it walks on: a shorter press is one step at any speed.
inline constexpr int64_t kWalkOnMicros = 120'000;
// A held arrow walks on at most one cell this often, as a desktop's key repeat would, however
// fast the figure is set to walk.
inline constexpr int64_t kWalkOnPaceMicros = 33'000;

// Plays a pressed arrow key: one step in its direction if the rules allow it.
bool KeyMove(Game& g, int key);
// Walks on with the arrow key pressed last, while it is held long enough and its pace allows.
bool WalkOnStep(Game& g);
// When the held arrow key may walk on next, if one is held and may not yet.
std::optional<int64_t> WalkOnDue(const Game& g);
// Makes the walk or push in direction d if the rules allow one; tells whether it did.
bool TryMove(Game& g, Direction d);
// Takes back the latest move, if there is one.
bool UndoStep(Game& g);
// Makes the latest undone move again, as a key would; a new move other than that one leaves
// nothing to redo.
bool RedoStep(Game& g);
void UndoMove(Game& g);
// Undoes or redoes along the history to move `target` (0 to RedoLimit) at once, without a glide,
// and draws the field as it then stands. Tells whether anything moved.
bool JumpTo(Game& g, int64_t target);
// Goes at once to the position that `moves` reach from the level's start: back along the history
// to where the two lines part, then on with the rest, each a move that can be undone.
bool GoToMoves(Game& g, const std::string& moves);
// Draws every cell of the field as the layers hold it.
void DrawCells(Game& g);
// The level's moves so far, written in the letters of a kept solution.
std::string MovesText(const Game& g);
