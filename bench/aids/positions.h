// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The positions the play aids are measured on: every position along the stored solutions of
// the shipped levels, and positions one wrong push off them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/hint_search.h"
#include "solver/grid.h"
#include "tools/levels/level_source.h"

struct BenchPosition {
  int level = 0;
  bool off_track = false;  // one wrong push off the stored solution
  Grid grid;
};

inline std::vector<SourceLevel> ShippedLevels() {
  std::ifstream in(std::filesystem::path(KORVALITH_SOURCE_DIR) / "levels/levels.txt");
  return ReadLevelSource({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()})
      .levels;
}

// Along each solution, the position before every move; before every push also the first
// other push the figure could make there.
inline std::vector<BenchPosition> BenchPositions(const std::vector<SourceLevel>& levels) {
  std::vector<BenchPosition> positions;
  for (size_t n = 0; n < levels.size(); ++n) {
    Grid grid = levels[n].grid;
    const int level = static_cast<int>(n) + 1;
    for (char letter : levels[n].solution) {
      positions.push_back({level, false, grid});
      Grid right = grid;
      PlayMove(right, letter);
      if (letter >= 'A' && letter <= 'Z') {
        for (const Grid& other : PushesFrom(grid)) {
          // The same gems with the figure elsewhere is the right push.
          Grid a = other, b = right;
          for (Grid* g : {&a, &b})
            for (uint8_t& code : g->codes)
              if (HasPlayer(code))
                code = static_cast<uint8_t>(IsTarget(code) ? Cell::Target : Cell::Floor);
          if (a == b) continue;
          positions.push_back({level, true, other});
          break;
        }
      }
      grid = right;
    }
  }
  return positions;
}

// Each shipped level's stored best solution, as the game holds it when the level starts.
inline std::vector<ProvenLines> StoredLinesOf(const std::vector<SourceLevel>& levels) {
  std::vector<ProvenLines> stored;
  for (size_t n = 0; n < levels.size(); ++n) {
    const auto file =
        std::filesystem::path(KORVALITH_SOURCE_DIR) / "levels" / ("level" + std::to_string(n + 1));
    stored.push_back(StoredLines(file, levels[n].grid));
  }
  return stored;
}

// The q-quantile (0 to 1) of the times measured, 0 for none.
inline double Quantile(std::vector<double> ms, double q) {
  std::sort(ms.begin(), ms.end());
  return ms.empty() ? 0 : ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))];
}
