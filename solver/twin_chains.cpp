// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/twin_chains.h"

#include <algorithm>

// Hashes only the gem bytes, so states that differ only in the figure's cell land in one slot.
uint64_t TwinChains::Hash(const uint8_t* key) const {
  uint64_t h = 14695981039346656037ull;
  for (size_t i = 0; i < gem_bytes_; ++i) h = (h ^ key[i]) * 1099511628211ull;
  return h ^ (h >> 31);
}

// Linear probing from the hash; a head holds its newest state + 1, and that state's key is
// compared on the gem bytes only. Add keeps the table at most three quarters full, so an empty
// slot always ends the probe.
size_t TwinChains::Slot(const uint8_t* key, const uint8_t* keys) const {
  const size_t mask = heads_.size() - 1;
  for (size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
    const uint32_t head = heads_[slot];
    if (head == 0) return slot;
    const uint8_t* stored = keys + static_cast<size_t>(head - 1) * stride_;
    if (std::equal(key, key + gem_bytes_, stored)) return slot;
  }
}

// Links name states, not slots, so only the heads need placing anew.
void TwinChains::Grow(const uint8_t* keys) {
  std::vector<uint32_t> old(heads_.size() * 2, 0);
  heads_.swap(old);
  for (uint32_t head : old) {
    if (head != 0) heads_[Slot(keys + static_cast<size_t>(head - 1) * stride_, keys)] = head;
  }
}

// A state already chained keeps its place and only takes the new cost. Otherwise it becomes the
// head of its gem set, with `older` naming the former head, so following `older` from Newest
// visits the twins newest first until kNone.
void TwinChains::Add(uint32_t index, const uint8_t* keys, uint32_t cost) {
  if (links_.size() <= index) links_.resize(index + size_t{1});
  Link& link = links_[index];
  link.cost = cost;
  if (link.older != kUnchained) return;
  if ((gem_sets_ + 1) * 4 > heads_.size() * 3) Grow(keys);  // at most three quarters full
  const uint8_t* key = keys + static_cast<size_t>(index) * stride_;
  link.figure = key[gem_bytes_];
  uint32_t& head = heads_[Slot(key, keys)];
  // gem_sets_ counts filled slots, the figure the growth test needs.
  if (head == 0) ++gem_sets_;
  link.older = head == 0 ? kNone : head - 1;
  head = index + 1;
}

uint32_t TwinChains::Newest(const uint8_t* key, const uint8_t* keys) const {
  const uint32_t head = heads_[Slot(key, keys)];
  return head == 0 ? kNone : head - 1;
}
