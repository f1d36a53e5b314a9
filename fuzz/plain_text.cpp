// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain-text import: read, each sound level placed, checked and judged playable, and a
// placed board exported and imported again keeps every cell that is not wall, where it stands
// beside the player.
//
// The walls need not come back alike: a target or gem outside the room on the field's edge has
// its outer walls beyond the field, which the export cannot show, so the import adds them.

#include "solver/plain_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "tools/levels/check.h"

namespace {

// Each cell that is not wall: its column and row counted from the player's, and its code.
std::vector<std::tuple<int, int, uint8_t>> OpenCells(const Grid& grid) {
  const int player = PlayerCell(grid);
  std::vector<std::tuple<int, int, uint8_t>> cells;
  const int columns = grid.columns;
  for (int i = 0; i < grid.cells(); ++i) {
    const uint8_t code = grid.codes[static_cast<size_t>(i)];
    if (!IsWall(code))
      cells.emplace_back(i % columns - player % columns, i / columns - player / columns, code);
  }
  return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TextReading reading = ReadPlainText(std::string(reinterpret_cast<const char*>(data), size));
  for (const TextLevel& level : reading.levels) {
    if (!level.errors.empty()) continue;
    const Placement placed = PlaceInGrid(level.rows);
    if (!placed.error.empty()) continue;
    // The toolkit checks the shape of the field's level files only.
    if (PlaceInField(level.rows).error.empty()) CheckGridShape(placed.grid);
    Refusal(placed);
    const Placement again = PlaceInGrid(BoardRows(placed.grid));
    if (!again.error.empty() || OpenCells(again.grid) != OpenCells(placed.grid)) std::abort();
  }
  return 0;
}
