// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers for tests that play tiny levels through the harness.

#include <initializer_list>
#include <string>

#include "tests/support/harness.h"
#include "tests/support/level_text.h"

// START GAME in the title menu, then runs until the level is in play.
inline void StartOn(Harness& h) {
  h.RunUntil([&] { return h.has_game(); });
  h.Click(*h.w().screen().Buttons[0]);
  h.RunUntil([&] {
    return h.s().Level >= 1 && h.w().screen().movesanzeige.visible() &&
           !h.w().screen().Buttons[0]->visible();
  });
}

inline Harness::Setup BoardAsLevel1(std::initializer_list<std::string> rows) {
  const std::string bytes = LevelFromRows(rows);
  return [bytes](const TempDir& d) { d.Write("levels/level1", bytes); };
}

// Presses a key for one move and waits until the game is idle again.
inline void Move(Harness& h, int key) {
  const int64_t before = h.lv().MoveCount;
  h.KeyDown(key);
  h.KeyUp(key, 20);
  h.RunUntil([&] { return h.lv().MoveCount != before; }, 2000);
  h.RunFor(50);
}
