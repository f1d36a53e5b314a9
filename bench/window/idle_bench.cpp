// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CPU used by a loop that only handlers can end, blocked in WaitForInput, over 10 s.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/check/bench/window_idle_bench

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "bench/window/real_window.h"

namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main() {
  RealWindow w;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const double cpu_start = CpuSeconds();
  const int64_t pumps_start = w.window.pump_count();
  int waits = 0;
  while (Clock::now() - start < std::chrono::seconds(10)) {
    w.window.WaitForInput();
    ++waits;
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double cpu = CpuSeconds() - cpu_start;
  std::printf("blocking wait for %.2f s: %.3f s CPU = %.3f%% of a core, %d wakeups, %lld pumps\n",
              wall, cpu, cpu / wall * 100, waits,
              static_cast<long long>(w.window.pump_count() - pumps_start));
}
