#pragma once
// Marks the mouse leaves on the field: a frame round the gem chosen to be pushed, and one round
// a cell the chosen gem cannot be pushed to.

#include "core/game.h"

enum class CellMark { None, Chosen, Refused };

// Draws the mark round the cell with corner (x, y), or with None draws the cell again as the
// level shows it; shown at once.
void DrawCellMark(Game& g, int x, int y, CellMark mark);
