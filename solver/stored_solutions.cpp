// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/stored_solutions.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

namespace {

// FNV-1a over CellMeaning of each cell code in grid order, printed as 16 zero-padded hex digits;
// this is the BOARD word of a line.
std::string BoardHash(const Grid& grid) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (uint8_t code : grid.codes) hash = (hash ^ CellMeaning(code)) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

}  // namespace

std::string SolutionEntry(const std::string& name, const Grid& grid, const std::string& solution) {
  return name + ' ' + BoardHash(grid) + ' ' + solution + '\n';
}

// Returns the solution of the first line whose name and board hash both match; a line with fewer
// than three words is skipped, words after the third are ignored, and empty text gives nullopt.
std::optional<std::string> StoredSolution(const std::string& text, const std::string& name,
                                          const Grid& grid) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string entry_name, board, solution;
    if (fields >> entry_name >> board >> solution && entry_name == name && board == BoardHash(grid))
      return solution;
  }
  return std::nullopt;
}
