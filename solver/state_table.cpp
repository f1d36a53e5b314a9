// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/state_table.h"

// Grows before appending, so the table stays at most three quarters full and every probe in Find
// ends at an empty slot; the key must not be stored already, or its entry would be overwritten by
// the new number.
uint32_t StateTable::Insert(const uint8_t* key, uint64_t hash, const Node& node) {
  if ((nodes_.size() + 1) * 4 > table_.size() * 3) Grow();  // at most three quarters full
  const uint32_t state = static_cast<uint32_t>(nodes_.size());
  keys_.insert(keys_.end(), key, key + stride_);
  nodes_.push_back(node);
  table_[Find(key, hash)] = (state + 1) | Fingerprint(hash);
  return state;
}

// Doubles the slots and places each entry anew; an entry keeps only its number and a few hash
// bits, so each key's full hash is computed again.
void StateTable::Grow() {
  decltype(table_) old(table_.size() * 2, 0);
  table_.swap(old);
  for (uint32_t stored : old) {
    if (stored != 0) table_[Find(Key(StateOf(stored)), Hash(Key(StateOf(stored))))] = stored;
  }
}
