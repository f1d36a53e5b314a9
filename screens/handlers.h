#pragma once

#include "core/game.h"

// Gives the freshly loaded window's controls and timer the game's handlers.
void ConnectHandlers(Game& g);
