// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/corral.h"

#include <algorithm>
#include <limits>

#include "solver/flood.h"
#include "solver/search.h"

namespace {

// The test searches the region's gems alone, at most this many of them and this many positions
// deep; past either it proves nothing and prunes nothing.
constexpr int kCorralMaxGems = 6;
constexpr uint64_t kCorralMaxExpanded = 600;
constexpr size_t kCacheEntryBytes = 48;  // a node of the cache and its bucket

}  // namespace

CorralTest::CorralTest(const SearchRoom& room, const std::vector<uint8_t>& occupied,
                       const std::vector<std::array<uint8_t, 4>>& links, int gem_count)
    : room_(room),
      occupied_(occupied),
      links_(links),
      k_(gem_count),
      region_marks_(static_cast<size_t>(room.n) + 1),
      area_seen_(static_cast<size_t>(room.n)),
      area_queue_(static_cast<size_t>(room.n) + 1) {}

bool CorralTest::MayCloseRegion(int to, const std::vector<int>& dist) const {
  const auto& around = room_.next[static_cast<size_t>(to)];
  for (int side : around) {
    if (Free(side) && dist[static_cast<size_t>(side)] == kFar) return true;
  }
  // The ring of eight cells around `to`, clockwise from above.
  constexpr int kClockwise[4] = {0, 3, 1, 2};  // up, right, down, left
  int ring[8];
  for (int i = 0; i < 4; ++i) {
    const int d = kClockwise[i], e = kClockwise[(i + 1) % 4];
    const int straight = around[static_cast<size_t>(d)];
    const int turn = around[static_cast<size_t>(e)];
    ring[2 * i] = straight;
    int corner =
        straight >= 0 ? room_.next[static_cast<size_t>(straight)][static_cast<size_t>(e)] : -1;
    if (corner < 0 && turn >= 0)
      corner = room_.next[static_cast<size_t>(turn)][static_cast<size_t>(d)];
    ring[2 * i + 1] = corner;
  }
  int start = -1;
  for (int i = 0; i < 8; ++i) {
    if (!Free(ring[i])) start = i;
  }
  if (start < 0) return false;  // free all round
  int runs_with_a_side = 0;
  bool in_run = false, run_has_side = false;
  for (int step = 1; step <= 8; ++step) {
    const int i = (start + step) % 8;
    if (Free(ring[i])) {
      in_run = true;
      run_has_side = run_has_side || i % 2 == 0;
    } else if (in_run) {
      runs_with_a_side += run_has_side;
      in_run = run_has_side = false;
    }
  }
  return runs_with_a_side > 1;
}

// Any solution must bring every gem touching the region onto a target while the others only
// stand in the way. Take the others off the board: if then, searching every position, those
// gems can neither all reach targets nor let the player into the region, then with the others
// on the board they cannot either. Sound for any set of gems; the region only picks a set
// likely to be stuck and ends the small search early, when she gets in (that proves nothing,
// and prunes nothing).
bool CorralTest::Lost(const uint8_t* gems, int player, int pushed_to) {
  ++region_stamp_;  // nothing marked by an earlier call counts
  const auto links = [&](int cell) -> const std::array<uint8_t, 4>& {
    return links_[static_cast<size_t>(cell)];
  };
  for (int side : room_.next[static_cast<size_t>(pushed_to)]) {
    if (side < 0 || side == player || occupied_[static_cast<size_t>(side)] ||
        region_marks_[static_cast<size_t>(side)] == region_stamp_)
      continue;
    // The region: free cells that meet this side. Mostly she is close by (she stands beside
    // the gem too), and the fill ends as soon as it finds her: no region. Once she is met, the
    // cells marked with her are all hers.
    const uint32_t mark = ++region_stamp_;
    region_.resize(occupied_.size());
    region_[0] = side;
    region_marks_[static_cast<size_t>(side)] = mark;
    bool meets_her = false;
    const size_t end = Flood(
        region_.data(), 1, links,
        [&](int next, int, int) {
          // As numbers, not booleans: `&&` would bring the branch back.
          const uint32_t fresh =
              static_cast<uint32_t>(occupied_[static_cast<size_t>(next)] == 0) &
              static_cast<uint32_t>(region_marks_[static_cast<size_t>(next)] != mark);
          uint32_t& marked = region_marks_[static_cast<size_t>(next)];
          marked = std::max(marked, fresh * mark);  // no mark is above `mark`
          meets_her = meets_her || (fresh & static_cast<uint32_t>(next == player)) != 0;
          return fresh;
        },
        [&](int, int) { return meets_her ? Flow::Stop : Flow::Spread; });
    if (meets_her) continue;
    region_.resize(end);
    fence_.clear();
    bool some_off_target = false;
    for (int i = 0; i < k_; ++i) {
      const int gem = gems[i];
      bool touches = false;
      for (int next : room_.next[static_cast<size_t>(gem)])
        touches = touches || (next >= 0 && region_marks_[static_cast<size_t>(next)] == mark);
      if (!touches) continue;
      fence_.push_back(static_cast<uint8_t>(gem));
      some_off_target = some_off_target || !room_.target[static_cast<size_t>(gem)];
    }
    if (!some_off_target || static_cast<int>(fence_.size()) > kCorralMaxGems) continue;
    escape_cells_.assign(static_cast<size_t>(room_.n), false);
    for (int cell : region_) escape_cells_[static_cast<size_t>(cell)] = true;
    if (SubsetLost(fence_, player)) return true;
  }
  return false;
}

// The smallest cell of the area the figure can walk to from `player` with only `gems` in the
// way. Its own marks: the search's board holds all the gems meanwhile.
int CorralTest::FirstCellAmong(const std::vector<uint8_t>& gems, int player) {
  ++area_stamp_;
  for (uint8_t gem : gems) area_seen_[gem] = area_stamp_;
  area_queue_[0] = player;
  area_seen_[static_cast<size_t>(player)] = area_stamp_;
  int first = player;
  Flood(
      area_queue_.data(), 1, [&](int cell) { return room_.next[static_cast<size_t>(cell)]; },
      [&](int next, int, int) {
        if (next < 0 || area_seen_[static_cast<size_t>(next)] == area_stamp_) return 0;
        area_seen_[static_cast<size_t>(next)] = area_stamp_;
        return 1;
      },
      [&](int cell, int) {
        first = std::min(first, cell);
        return Flow::Spread;
      });
  return first;
}

bool CorralTest::SubsetLost(const std::vector<uint8_t>& fence, int player) {
  Options sub_options;
  sub_options.mode = SolveMode::AnySolution;
  sub_options.corral_test = false;
  sub_options.max_expanded = kCorralMaxExpanded;
  sub_options.escape = &escape_cells_;
  sub_options.table_bits = 10;
  SolveLimits sub_limits;
  sub_limits.seconds = std::numeric_limits<double>::infinity();
  // The small search's own start key: the gems, sorted, and the first cell of her area among
  // them alone, a byte each, under their count.
  static_assert(kCorralMaxGems + 2 <= 8);
  fence_sorted_.assign(fence.begin(), fence.end());
  std::sort(fence_sorted_.begin(), fence_sorted_.end());
  uint64_t cache_key = fence_sorted_.size();
  for (uint8_t gem : fence_sorted_) cache_key = cache_key << 8 | gem;
  cache_key = cache_key << 8 | static_cast<uint8_t>(FirstCellAmong(fence, player));
  const auto known = cache_.find(cache_key);
  if (known != cache_.end()) return known->second;
  Search sub(room_, static_cast<int>(fence.size()), sub_limits, sub_options);
  SolveResult ignored;
  const bool lost = sub.Run(fence, static_cast<uint8_t>(player), ignored) == Outcome::Unsolvable;
  cache_.emplace(cache_key, lost);
  bytes_ += kCacheEntryBytes;
  return lost;
}
