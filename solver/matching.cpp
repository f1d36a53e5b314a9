// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/matching.h"

#include <algorithm>
#include <limits>

// Rows 1 to k are the gems' rows of cost_, each added by one augmenting path from zero potentials;
// targets left unmatched when k is below m add nothing to Total.
int Matching::Cost(int k, int m) {
  for (int i = 1; i <= k; ++i) rows_[i] = &At(i - 1, 0);
  Clear(m);
  for (int i = 1; i <= k; ++i) Augment(i, m);
  return Total(m);
}

void Matching::MatchBase(int k, int m) {
  // Rows past k take no_costs_, all zero, so every target ends matched; the potentials and
  // matching are then saved for CostWithMoved.
  for (int i = 1; i <= m; ++i) rows_[i] = i <= k ? &At(i - 1, 0) : no_costs_;
  Clear(m);
  for (int i = 1; i <= m; ++i) Augment(i, m);
  std::copy(u_, u_ + m + 1, base_u_);
  std::copy(v_, v_ + m + 1, base_v_);
  std::copy(match_, match_ + m + 1, base_match_);
}

// Starts from MatchBase's saved state for the same m, frees the target the moved row held, and
// re-adds that row, costed by moved_row_, with one augmenting path.
int Matching::CostWithMoved(int moved, int m) {
  std::copy(base_u_, base_u_ + m + 1, u_);
  std::copy(base_v_, base_v_ + m + 1, v_);
  std::copy(base_match_, base_match_ + m + 1, match_);
  const int row = moved + 1;
  for (int j = 1; j <= m; ++j) {
    if (match_[j] == row) match_[j] = 0;
  }
  u_[row] = 0;  // feasible: every cost is at least 0 and every v_ at most 0
  rows_[row] = moved_row_;
  Augment(row, m);
  const int total = Total(m);
  // The gem's own row goes back in place so the next child starts from the base rows.
  rows_[row] = &At(moved, 0);
  return total;
}

void Matching::Clear(int m) {
  std::fill(u_, u_ + m + 1, 0);
  std::fill(v_, v_ + m + 1, 0);
  std::fill(match_, match_ + m + 1, 0);
}

void Matching::Augment(int i, int m) {
  match_[0] = i;
  int j0 = 0;
  std::fill(minv_, minv_ + m + 1, std::numeric_limits<int>::max());
  std::fill(used_, used_ + m + 1, false);
  // Each pass takes the unused target of least reduced cost, shifts the potentials by that amount
  // so used targets stay tight, and stops at a free target; way_ records the path, which the
  // second loop flips back to column 0.
  do {
    used_[j0] = true;
    const int i0 = match_[j0];
    const int* costs = rows_[i0];
    const int u0 = u_[i0];
    int delta = std::numeric_limits<int>::max(), j1 = 0;
    for (int j = 1; j <= m; ++j) {
      if (used_[j]) continue;
      const int cur = costs[j - 1] - u0 - v_[j];
      if (cur < minv_[j]) {
        minv_[j] = cur;
        way_[j] = j0;
      }
      if (minv_[j] < delta) {
        delta = minv_[j];
        j1 = j;
      }
    }
    for (int j = 0; j <= m; ++j) {
      if (used_[j]) {
        u_[match_[j]] += delta;
        v_[j] -= delta;
      } else {
        minv_[j] -= delta;
      }
    }
    j0 = j1;
  } while (match_[j0] != 0);
  do {
    const int j1 = way_[j0];
    match_[j0] = match_[j1];
    j0 = j1;
  } while (j0 != 0);
}

int Matching::Total(int m) const {
  int total = 0;
  for (int j = 1; j <= m; ++j) {
    if (match_[j] != 0) total += rows_[match_[j]][j - 1];
  }
  return std::min(total, kFar);
}
