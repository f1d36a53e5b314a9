// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The states a search has seen: each one's key (its sorted gem cells and the figure's part, a
// byte each) and node, numbered in the order found, and a hash table from keys to numbers. The
// three sit on large pages (huge_pages.h): a search's lookups land anywhere in them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/huge_pages.h"

// 8 bytes a state. Which gem moved and where is read off the keys of the state and its parent.
struct Node {
  uint32_t parent;
  uint32_t cost;  // in the search's order; kClosed set once expanded; kDead for a lost state
};

// The top bit of a cost marks a closed state.
inline constexpr uint32_t kClosed = 1u << 31;
inline constexpr uint32_t kDead = kClosed - 1;  // the cost of a state the corral test proved lost

class StateTable {
 public:
  // Keys of `stride` bytes, in a table of 2^bits slots to begin with.
  StateTable(size_t stride, int bits) : stride_(stride) { table_.assign(size_t{1} << bits, 0); }

  // The most states an entry can number.
  static constexpr uint32_t kMaxStates = (1u << 27) - 2;

  size_t Size() const { return nodes_.size(); }
  const uint8_t* Key(uint32_t state) const { return keys_.data() + state * stride_; }
  const uint8_t* Keys() const { return keys_.data(); }
  Node& At(uint32_t state) { return nodes_[state]; }
  const Node& At(uint32_t state) const { return nodes_[state]; }

  uint64_t Hash(const uint8_t* key) const {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < stride_; ++i) h = (h ^ key[i]) * 1099511628211ull;
    return h ^ (h >> 29);
  }

  // The table's entry for the key: 0 when it is not stored, else its state by StateOf.
  uint32_t Entry(const uint8_t* key, uint64_t hash) const { return table_[Find(key, hash)]; }
  static uint32_t StateOf(uint32_t entry) { return (entry & kIndexMask) - 1; }

  // Stores a new state; its number.
  uint32_t Insert(const uint8_t* key, uint64_t hash, const Node& node);
  uint32_t Insert(const uint8_t* key, const Node& node) { return Insert(key, Hash(key), node); }

  // Asks for the memory a later look at a state or at a key's first slot reads, so that it
  // arrives meanwhile.
  void Fetch(uint32_t state) const {
    __builtin_prefetch(&nodes_[state]);
    __builtin_prefetch(Key(state));
  }
  void FetchSlot(uint64_t hash) const { __builtin_prefetch(&table_[hash & (table_.size() - 1)]); }
  // The state in the key's first slot, the commonest place to find it, when its print fits.
  void FetchFirstFound(uint64_t hash) const {
    const uint32_t stored = table_[hash & (table_.size() - 1)];
    if (stored != 0 && (stored & ~kIndexMask) == Fingerprint(hash)) Fetch(StateOf(stored));
  }

  size_t Bytes() const {
    return keys_.capacity() + nodes_.capacity() * sizeof(Node) +
           table_.capacity() * sizeof(uint32_t);
  }

 private:
  // An entry: the state's number + 1 in the low bits, and in the top bits a few bits of its
  // hash, which spare most comparisons of keys that only share a slot's neighbourhood.
  static constexpr int kIndexBits = 27;
  static constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

  static uint32_t Fingerprint(uint64_t hash) {
    return static_cast<uint32_t>(hash >> 59) << kIndexBits;
  }

  // Slot of the key in the table: its entry, or 0 where it would go.
  size_t Find(const uint8_t* key, uint64_t hash) const {
    const uint32_t print = Fingerprint(hash);
    const size_t mask = table_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const uint32_t stored = table_[slot];
      if (stored == 0) return slot;
      if ((stored & ~kIndexMask) == print && std::equal(key, key + stride_, Key(StateOf(stored))))
        return slot;
    }
  }

  void Grow();

  size_t stride_;
  std::vector<uint8_t, HugePageAllocator<uint8_t>> keys_;  // stride_ bytes a state
  std::vector<Node, HugePageAllocator<Node>> nodes_;
  std::vector<uint32_t, HugePageAllocator<uint32_t>> table_;  // open addressing
};
