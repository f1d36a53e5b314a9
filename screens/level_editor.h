// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The level editor (E on the chooser): a level drawn with keys and mouse, what the solver
// proves of it said live under the field, saved into the player's own collection.

#include <string>
#include <vector>

#include "core/game.h"

struct EditorOpening {
  std::vector<std::string> rows;  // the board to begin with; none for a new level
  std::string title;              // empty: "Untitled N" when saved
  int number = 0;                 // the level of my-levels.txt edited in place; 0: a new one
  bool recovered = false;         // an edit a crash left unsaved
};

// Returns when the player leaves with Escape.
void LevelEditorScreen(Game& g, const EditorOpening& opening);
