// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game.h"

bool TakeKey(Start& s, int key) {
  const auto k = static_cast<size_t>(key);
  const bool pressed = s.KeyPressed[k] == 1;
  s.KeyPressed[k] = 0;
  return pressed || s.KeyState[k] == 1;
}

void ForgetKeys(Start& s, bool held) {
  s.KeyPressed.fill(0);
  if (held) s.KeyState.fill(0);
}

void WaitTick(Game& g) {
  g.s.TickCount = 0;
  // Timer2's handler counts up from here: 1 is its next tick, however late it comes.
  while (g.s.TickCount != 1) g.w.WaitForTimers();
}

void WaitTicks(Game& g, int n) {
  g.s.TickCount = 0;
  while (g.s.TickCount < n) g.w.WaitForTimers(n - g.s.TickCount);
}
