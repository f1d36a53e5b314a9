#include "core/game.h"

void WaitTick(Game& g) {
  g.s.TickCount = 0;
  // Timer2's handler counts up from here: 1 is its next tick, however late it comes.
  while (g.s.TickCount != 1) g.w.WaitForTimers();
}

void WaitTicks(Game& g, int n) {
  g.s.TickCount = 0;
  while (g.s.TickCount < n) g.w.WaitForTimers(n - g.s.TickCount);
}
