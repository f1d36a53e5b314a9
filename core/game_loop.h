#pragma once

#include "core/game.h"

// The game as the player meets it after start-up: the title menu, then the levels.
void RunGame(Game& g);
