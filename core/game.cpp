// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game.h"

void ForgetKeys(Start& s, bool held) {
  s.Commands.Clear();
  if (held) s.KeyState.fill(0);
}

bool TakePressOf(Start& s, int key) {
  while (!s.Commands.empty())
    if (s.Commands.TakeKey() == key) return true;
  return false;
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
