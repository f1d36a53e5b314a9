// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The states of a search that hold the same gems and differ only in where the figure stands,
// chained together, so that a new state finds its twins without a look through every state.

#include <cstddef>
#include <cstdint>
#include <vector>

class TwinChains {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Link {
    uint32_t older = kUnchained;  // the twin chained before, or kNone
    uint32_t cost = 0;            // what the state cost when last chained; never less since
    uint8_t figure = 0;           // the figure's cell, the byte after the gems
  };

  // A state's key begins with `gem_bytes` bytes naming its gems; keys lie `stride` bytes apart.
  TwinChains(size_t gem_bytes, size_t stride) : gem_bytes_(gem_bytes), stride_(stride) {}

  // Chains state `index` of `keys`, reached at `cost`, to the states chained before it with the
  // same gems; a state chained already only takes the new cost.
  void Add(uint32_t index, const uint8_t* keys, uint32_t cost);

  // The newest state holding the gems that `key` begins with, or kNone.
  uint32_t Newest(const uint8_t* key, const uint8_t* keys) const;
  const Link& At(uint32_t index) const { return links_[index]; }

  size_t Bytes() const {
    return links_.capacity() * sizeof(Link) + heads_.capacity() * sizeof(uint32_t);
  }

 private:
  static constexpr uint32_t kUnchained = kNone - 1;

  uint64_t Hash(const uint8_t* key) const;
  // The slot of the gems `key` begins with: their newest state + 1, or 0 where it would go.
  size_t Slot(const uint8_t* key, const uint8_t* keys) const;
  void Grow(const uint8_t* keys);

  size_t gem_bytes_;
  size_t stride_;
  std::vector<Link> links_;                                       // per state
  std::vector<uint32_t> heads_ = std::vector<uint32_t>(1024, 0);  // open addressing
  size_t gem_sets_ = 0;
};
