// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game on the headless backend without the program around it, for testing drawing routines
// one call at a time, with the game's handlers on the window. The layers start as an open
// floor; place what a test needs.

#include "core/game.h"
#include "core/playfield.h"
#include "screens/handlers.h"
#include "window/headless_backend.h"

struct WindowFixture {
  WindowFixture() {
    s.ProgramDir = KORVALITH_GAME_DIR;
    s.Terrain.assign(kLevelBytes, Cell::Floor);
    s.Objects.assign(kLevelBytes, Cell::Free);
    s.FloorTile = 3;
    s.StepPixels = 1;
    s.StepDelay = 0;
    w.Load();
    ConnectHandlers(g);
  }
  void Put(int x, int y, int terrain, int object) {
    s.Terrain[static_cast<size_t>(CellIndex(s, x, y) - 1)] = static_cast<char>(terrain);
    s.Objects[static_cast<size_t>(CellIndex(s, x, y) - 1)] = static_cast<char>(object);
  }

  Start s;
  HeadlessBackend backend;
  Window w{backend, KORVALITH_GAME_DIR};
  Game g{s, w, {}};
};
