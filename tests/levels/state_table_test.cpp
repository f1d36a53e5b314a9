// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/state_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// Packs the low three bytes of n into a key, least significant first, so the key is as wide as the
// table's key width of 3. Bits above 2^24 are dropped.
std::array<uint8_t, 3> KeyOf(uint32_t n) {
  return {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16)};
}

TEST(StateTable, FindsEveryStateByItsKeyAfterTheTableGrew) {
  StateTable states(3, 4);  // 16 slots to begin with: it grows many times
  constexpr uint32_t kStates = 5000;
  for (uint32_t n = 0; n < kStates; ++n) {
    // The product can pass 2^24 (4999 * 7919 = 39,587,081) and lose its top byte in KeyOf. Keys
    // stay distinct anyway: 7919 is odd, so n * 7919 mod 2^24 differs for every n below 2^24.
    const auto key = KeyOf(n * 7919);
    // Insert returns the new state's number, which here must equal the order of insertion.
    EXPECT_EQ(states.Insert(key.data(), Node{n / 2, n}), n);
  }
  ASSERT_EQ(states.Size(), kStates);
  for (uint32_t n = 0; n < kStates; ++n) {
    const auto key = KeyOf(n * 7919);
    // An entry of 0 means no match. A nonzero entry carries the state's number, which StateOf
    // recovers.
    const uint32_t entry = states.Entry(key.data(), states.Hash(key.data()));
    ASSERT_NE(entry, 0u) << n;
    const uint32_t state = StateTable::StateOf(entry);
    EXPECT_EQ(state, n);
    EXPECT_EQ(states.At(state).cost, n);
    EXPECT_EQ(states.At(state).parent, n / 2);
    EXPECT_TRUE(std::equal(key.begin(), key.end(), states.Key(state)));
  }
}

TEST(StateTable, AKeyNeverStoredHasNoEntry) {
  StateTable states(3, 4);
  // Only even keys go in, so every odd key looked up below is absent but lies next to stored ones.
  for (uint32_t n = 0; n < 100; ++n) states.Insert(KeyOf(2 * n).data(), Node{0, 0});
  for (uint32_t n = 0; n < 100; ++n) {
    const auto key = KeyOf(2 * n + 1);
    EXPECT_EQ(states.Entry(key.data(), states.Hash(key.data())), 0u) << 2 * n + 1;
  }
}

}  // namespace
