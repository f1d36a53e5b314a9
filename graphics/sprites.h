#pragma once
// The two floating sprite boxes, the player's and the pushed gem's, and the glide of a move.

#include "core/game.h"
#include "core/move_rules.h"

// Gives box kGemBox or kPlayerBox sprite n over the surface at (x, y) and moves it there; ends with
// one pump.
void DrawSprite(Game& g, int box, int x, int y, int n, int refresh);

// Glides the player one cell in direction d, pushing the gem ahead of it when `push` is set.
void AnimateMove(Game& g, Direction d, bool push);
