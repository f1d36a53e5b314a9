// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's latency from every position along the stored solutions of the shipped levels and
// from positions one wrong push off them: median and worst, and how many were proven. Each is
// asked as the game asks it on a level just started: with the level's stored solution at hand.
// Usage: hint_bench [EVERY_NTH]   (1: every position; a larger step samples them)

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/aids/positions.h"
#include "core/hint_search.h"

namespace {

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

struct Tally {
  std::vector<double> ms;
  std::map<Hint::Kind, int> kinds;

  void Add(double latency, Hint::Kind kind) {
    ms.push_back(latency);
    ++kinds[kind];
  }
  void Print(const char* name) const {
    const auto count = [&](Hint::Kind k) { return kinds.count(k) ? kinds.at(k) : 0; };
    std::printf(
        "%-10s %5zu  median %7.1f ms  p90 %7.1f ms  worst %7.1f ms  over 2 s %3ld  proven %5d  "
        "unproven %4d  "
        "unsolvable %4d  none %3d\n",
        name, ms.size(), Quantile(ms, 0.5), Quantile(ms, 0.9), Quantile(ms, 1.0),
        std::count_if(ms.begin(), ms.end(), [](double v) { return v > 2000; }),
        count(Hint::Kind::Proven), count(Hint::Kind::Unproven), count(Hint::Kind::Unsolvable),
        count(Hint::Kind::NotFound));
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const size_t every = argc > 1 ? static_cast<size_t>(std::max(1, std::atoi(argv[1]))) : 1;
  const std::vector<SourceLevel> levels = ShippedLevels();
  const std::vector<BenchPosition> positions = BenchPositions(levels);
  const std::vector<ProvenLines> stored = StoredLinesOf(levels);
  std::printf("%zu positions, every %zu measured; load average before: %s\n", positions.size(),
              every, LoadAverage().c_str());
  const std::atomic<bool> never{false};
  Tally on_track, off_track;
  std::map<int, Tally> by_level;
  for (size_t i = 0; i < positions.size(); i += every) {
    const BenchPosition& p = positions[i];
    const auto began = std::chrono::steady_clock::now();
    const Hint hint = FindHint(p.grid, never, {}, &stored[static_cast<size_t>(p.level - 1)]);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    (p.off_track ? off_track : on_track).Add(ms, hint.kind);
    by_level[p.level].Add(ms, hint.kind);
    const bool answered = hint.kind == Hint::Kind::Proven || hint.kind == Hint::Kind::Unsolvable;
    if (!answered || ms > 2000)
      std::printf("  level %d, position %zu%s: %s, %.1f ms\n", p.level, i,
                  p.off_track ? " (off track)" : "", answered ? "proven" : "not proven", ms);
    if (i + every < positions.size() && positions[i + every].level == p.level) continue;
    by_level[p.level].Print(("level " + std::to_string(p.level)).c_str());
  }
  Tally all = on_track;
  for (size_t k = 0; k < off_track.ms.size(); ++k) all.ms.push_back(off_track.ms[k]);
  for (const auto& [kind, n] : off_track.kinds) all.kinds[kind] += n;
  std::printf("\n");
  on_track.Print("on track");
  off_track.Print("off track");
  all.Print("all");
  std::printf("load average after: %s\n", LoadAverage().c_str());
  return 0;
}
