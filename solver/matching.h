// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cheapest assignment of gems to distinct targets (Hungarian method), for a cost table
// filled by the caller; kFar or more when some gem can reach no free target. Fixed arrays: the
// search runs it for every new state.

#include <vector>

#include "solver/grid.h"
#include "solver/room.h"

class Matching {
 public:
  static constexpr int kMax = kCells + 1;

  explicit Matching(int targets)
      : m_(static_cast<size_t>(targets)), cost_(static_cast<size_t>(kMax) * m_) {}

  int& At(int gem, int target) {
    return cost_[static_cast<size_t>(gem) * m_ + static_cast<size_t>(target)];
  }

  // The cheapest matching of k gems, their rows filled in, to m targets.
  int Cost(int k, int m);

  // A state's k gems, their rows filled in by the caller, matched once for all its children:
  // each of those moves one gem, whose new row takes the old one's place by one more
  // augmenting path. The m - k targets no gem takes go to rows that cost nothing, so that every
  // target is matched and the potentials stay feasible when a row is taken out.
  void MatchBase(int k, int m);

  // The row of the gem that moved, for CostWithMoved.
  int& MovedAt(int target) { return moved_row_[target]; }

  // The cheapest matching of the base's gems with gem `moved` on its new cell.
  int CostWithMoved(int moved, int m);

 private:
  void Clear(int m);
  // Rows and targets count from 1 here; target 0 stands for the row being added.
  void Augment(int i, int m);
  int Total(int m) const;

  size_t m_;
  std::vector<int> cost_;  // [gem * targets + target]
  int u_[kMax], v_[kMax], match_[kMax], way_[kMax], minv_[kMax];
  bool used_[kMax];
  // Each row's costs by target, from 0: a gem's row of cost_, moved_row_, or no_costs_ for
  // the rows that only fill the base up to a row per target.
  const int* rows_[kMax];
  int no_costs_[kMax] = {};
  int base_u_[kMax], base_v_[kMax], base_match_[kMax];
  int moved_row_[kMax];
};
