// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The corral test: whether a push left gems round a region the figure cannot enter that can
// never all reach targets nor let her in, which proves the position lost. It lives beside one
// search and reads that search's board.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "solver/search_room.h"

class CorralTest {
 public:
  // `occupied` holds the search's gems (non-zero) by room cell and `links` its room's
  // neighbours, each wall as the cell past the room, which `occupied` holds as a gem.
  CorralTest(const SearchRoom& room, const std::vector<uint8_t>& occupied,
             const std::vector<std::array<uint8_t, 4>>& links, int gem_count);

  // Whether a gem just pushed onto `to` can border a region the player cannot reach, with
  // `dist` her steps before the push: a free cell beside it that she could not reach then, or
  // free cells beside it that do not meet around it (so that the gem may cut her area in two).
  // Otherwise there is no region to test.
  bool MayCloseRegion(int to, const std::vector<int>& dist) const;

  // Whether the position of `gems` (sorted, the board's) with the player on `player` is lost
  // by a region next to the gem on `pushed_to`.
  bool Lost(const uint8_t* gems, int player, int pushed_to);

  size_t Bytes() const { return bytes_; }

 private:
  bool Free(int cell) const { return cell >= 0 && !occupied_[static_cast<size_t>(cell)]; }
  int FirstCellAmong(const std::vector<uint8_t>& gems, int player);
  bool SubsetLost(const std::vector<uint8_t>& fence, int player);

  const SearchRoom& room_;
  const std::vector<uint8_t>& occupied_;
  const std::vector<std::array<uint8_t, 4>>& links_;
  const int k_;
  std::vector<uint32_t> region_marks_;  // == a region's mark: in it, or in her area
  std::vector<int> region_;
  std::vector<bool> escape_cells_;  // the region of the small search under way
  uint32_t region_stamp_ = 0;
  std::vector<uint8_t> fence_;  // the gems round a region
  std::vector<uint8_t> fence_sorted_;
  std::vector<uint32_t> area_seen_;  // == area_stamp_: reached by the last FirstCellAmong
  std::vector<int> area_queue_;
  uint32_t area_stamp_ = 0;
  std::unordered_map<uint64_t, bool> cache_;  // small searches already run
  size_t bytes_ = 0;                          // the cache's
};
