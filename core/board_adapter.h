#pragma once
// The one place where the game's two layers become the solver's board: every aid that reasons
// about positions (the hint, the deadlock marks, the mouse's paths) reads the level through it.

#include "solver/grid.h"
#include "startup/start.h"

// The position being played, with the figure at (px, py), as the solver reads a level.
Grid PositionGrid(const Start& s, int px, int py);
