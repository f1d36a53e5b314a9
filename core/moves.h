// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Walking, pushing, the move history and undo, as the game loop runs them in each pass.

#include <cstdint>
#include <optional>

#include "core/game.h"
#include "core/move_rules.h"

// How long an arrow key is down before it walks on: a shorter press is one step at any speed.
inline constexpr int64_t kWalkOnMicros = 120'000;

// Tries the pressed and the held arrow keys in the order Down, Up, Left, Right; makes at most
// one move.
bool KeyStep(Game& g);
// When a held arrow key starts to walk on, if one is held that has not yet.
std::optional<int64_t> WalkOnDue(const Game& g);
// Makes the walk or push in direction d if the rules allow one; tells whether it did.
bool TryMove(Game& g, Direction d);
// Takes back the latest move when Return is held (or the undo chord was pressed) and there is
// one; clears the key then.
bool UndoStep(Game& g);
// Makes the latest undone move again, as a key would, when Insert or the redo chord was
// pressed; a new move other than that one leaves nothing to redo.
bool RedoStep(Game& g);
void UndoMove(Game& g);
// The level's moves so far, written in the letters of a kept solution.
std::string MovesText(const Game& g);
