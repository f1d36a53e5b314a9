// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/proven_lines.h"

#include <algorithm>

namespace {

// One byte per cell, its CellMeaning, so positions the rules read alike, figure included, share a
// key whatever codes the file used.
std::string CellsOf(const Grid& grid) {
  std::string cells;
  for (uint8_t code : grid.codes) cells += static_cast<char>(CellMeaning(code));
  return cells;
}

}  // namespace

bool AllPlaced(const Grid& grid) {
  return std::none_of(grid.codes.begin(), grid.codes.end(),
                      [](uint8_t code) { return HasGem(code) && !IsTarget(code); });
}

bool ProvenLines::Add(const Grid& start, const std::string& solution) {
  std::vector<std::string> positions;
  Grid grid = start;
  for (char letter : solution) {
    // The position before each move is kept; the solved one after the last move is not.
    positions.push_back(CellsOf(grid));
    if (!PlayMove(grid, letter)) return false;
  }
  if (!AllPlaced(grid)) return false;
  // lines_ and along_ are only touched after the whole solution played, so a failed Add leaves
  // both as they were.
  const size_t line = lines_.size();
  lines_.push_back({start, solution});
  // An earlier line through a position keeps it: both rests are the best, so either will do.
  for (size_t move = 0; move < positions.size(); ++move)
    along_.try_emplace(std::move(positions[move]), line, move);
  return true;
}

std::optional<std::string> ProvenLines::Rest(const Grid& position) const {
  const auto found = along_.find(CellsOf(position));
  if (found == along_.end()) return std::nullopt;
  const auto [line, move] = found->second;
  // The moves from that index on are the rest of the line from this position.
  return lines_[line].solution.substr(move);
}
