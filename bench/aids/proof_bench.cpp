// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The idle proof that a position has no solution left, on the hint bench's positions: how many
// it proves, how long it takes, and how many the hint proves lost that it leaves unproven. Each
// is asked as the game asks it on a level just started: with the level's stored solution at hand.
// Usage: proof_bench [EVERY_NTH]   (1: every position; a larger step samples them)

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/aids/positions.h"
#include "core/hint_search.h"

namespace {

struct Tally {
  std::vector<double> ms;
  int lost = 0;        // proven: no solution
  int not_proven = 0;  // everything else
  int solvable = 0;    // of those, a way through found; the rest ran out of time or memory
  int missed = 0;      // not proven, yet the hint proves no solution

  void Print(const char* name) const {
    std::printf(
        "%-10s %5zu  no solution %4d  not proven %5d (solvable %5d, gave up %3d)  median %7.1f ms  "
        "p90 %7.1f ms  worst %8.1f ms  hint-lost, proof not %4d\n",
        name, ms.size(), lost, not_proven, solvable, not_proven - solvable, Quantile(ms, 0.5),
        Quantile(ms, 0.9), Quantile(ms, 1.0), missed);
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const size_t every = argc > 1 ? static_cast<size_t>(std::max(1, std::atoi(argv[1]))) : 1;
  const std::vector<SourceLevel> levels = ShippedLevels();
  const std::vector<BenchPosition> positions = BenchPositions(levels);
  const std::vector<ProvenLines> stored = StoredLinesOf(levels);
  std::printf("%zu positions, every %zu measured\n", positions.size(), every);
  const std::atomic<bool> never{false};
  Tally on_track, off_track;
  for (size_t i = 0; i < positions.size(); i += every) {
    const BenchPosition& p = positions[i];
    const ProvenLines& proven = stored[static_cast<size_t>(p.level - 1)];
    const auto began = std::chrono::steady_clock::now();
    const SolveStatus status = ProvePosition(p.grid, never, &proven);
    const bool lost = status == SolveStatus::Unsolvable;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    Tally& tally = p.off_track ? off_track : on_track;
    tally.ms.push_back(ms);
    ++(lost ? tally.lost : tally.not_proven);
    tally.solvable += status == SolveStatus::Solved;
    if (lost) continue;
    // The hint as the first H asks it, only where the proof left the question open.
    if (FindHint(p.grid, never, {}, &proven).kind != Hint::Kind::Unsolvable) continue;
    ++tally.missed;
    std::printf(
        "  level %d, position %zu%s: the hint proves no solution, the proof not (%.1f ms)\n",
        p.level, i, p.off_track ? " (off track)" : "", ms);
  }
  std::printf("\n");
  on_track.Print("on track");
  off_track.Print("off track");
  return 0;
}
