// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Solutions known to be the best from where they start: the fewest moves, and the fewest pushes
// among those. Every position along such a line is solved best by the rest of it, so the hint
// answers there at once, and a search that meets a line may stop as soon as nothing it has not
// yet searched could beat going on along it.

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solver/grid.h"

struct ProvenLine {
  Grid start;
  std::string solution;  // udlr walks, UDLR pushes
};

class ProvenLines {
 public:
  // Keeps the line; false, and nothing kept, when the solution does not play from `start` to a
  // solved position under the rules.
  bool Add(const Grid& start, const std::string& solution);

  // The rest of a kept line from the position (figure included), when one passes through it.
  std::optional<std::string> Rest(const Grid& position) const;

  const std::vector<ProvenLine>& Lines() const { return lines_; }

 private:
  std::vector<ProvenLine> lines_;
  // The cells of every position along a line, before each of its moves -> (line, move).
  std::unordered_map<std::string, std::pair<size_t, size_t>> along_;
};

// Whether no gem stands off a target.
bool AllPlaced(const Grid& grid);
