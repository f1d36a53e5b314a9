// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pacing of the pump: a loop of N PumpEvents calls should take N x 100 us of wall time.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/check/bench/window_pacing_bench

#include <chrono>
#include <cstdio>

#include "bench/window/real_window.h"

int main() {
  RealWindow w;
  using Clock = std::chrono::steady_clock;
  // Settle first, so the loops start on the schedule rather than catching up with start-up.
  for (int i = 0; i < 2'000; ++i) w.window.PumpEvents();
  std::printf("%10s %12s %12s %10s\n", "calls", "wall ms", "target ms", "off by");
  for (const int n : {1'000, 1'000, 1'000, 10'000, 100'000}) {
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i) w.window.PumpEvents();
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double target = n * kPumpMicros / 1000.0;
    std::printf("%10d %12.2f %12.2f %9.2f%%\n", n, wall, target, (wall - target) / target * 100);
  }
}
