// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/push_graph.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/levels/board_helpers.h"

namespace {

// Two gems, one on a target, a pillar and a wall nook: pushes of several kinds.
const std::vector<std::string> kRoom = {
    "######",  //
    "#    #",  //
    "# *  #",  //
    "# $#@#",  //
    "#  . #",  //
    "######",
};

// Each push from the start must be undone by some pull from the position it leads to, so Pushes
// and Pulls stay exact inverses of each other.
TEST(PushRoom, EveryPushCanBePulledBack) {
  const PushRoom room(BoardFromRows(kRoom));
  const PushPosition start = room.Start();
  const auto pushes = room.Pushes(start);
  ASSERT_FALSE(pushes.empty());
  for (const PushStep& push : pushes) {
    const auto pulls = room.Pulls(push.after);
    EXPECT_TRUE(std::any_of(pulls.begin(), pulls.end(),
                            [&](const PushStep& pull) { return pull.after == start; }))
        << push.from << " -> " << push.to;
  }
}

TEST(PushRoom, TheFigureIsNormalisedToItsArea) {
  const PushRoom room(BoardFromRows(kRoom));
  const PushPosition start = room.Start();
  // Anywhere the figure can walk to is the same position.
  const auto walkable = room.Walkable(start.gems, start.figure);
  for (int c = 0; c < room.Size(); ++c) {
    if (walkable[static_cast<size_t>(c)]) {
      // Every cell the figure can walk to, with the same gems, must give back the start position,
      // so positions differ only by the figure's area.
      EXPECT_EQ(room.Position(start.gems, c), start) << c;
    }
  }
  // Board, given the figure's real cell, must rebuild the original board exactly.
  EXPECT_EQ(room.Board(start, room.RoomCell(PlayerCell(BoardFromRows(kRoom)))),
            BoardFromRows(kRoom));
}

TEST(PositionSet, NumbersKeysInTheOrderAddedThroughGrowth) {
  PositionSet set(3);
  for (int i = 0; i < 5000; ++i) {
    // The bytes i % 256 and i / 256 make all 5000 keys distinct; for example, i = 261 gives the
    // bytes 5 and 1.
    const std::string key = {static_cast<char>(i % 256), static_cast<char>(i / 256), 'x'};
    EXPECT_EQ(set.Insert(key), std::make_pair(static_cast<uint32_t>(i), true));
  }
  // Since 261 = 1 * 256 + 5, this key was inserted 262nd, so inserting it again returns its number
  // 261 with false.
  EXPECT_EQ(set.Insert(std::string("\x05\x01x", 3)), std::make_pair(261u, false));
  EXPECT_EQ(set.Find(std::string("\x05\x01x", 3)), 261u);
  EXPECT_EQ(set.Find("zzz"), std::nullopt);
  // Since 4999 = 19 * 256 + 135, the last key's bytes are 0x87 and 0x13.
  EXPECT_EQ(set.Key(4999), std::string("\x87\x13x", 3));
  EXPECT_EQ(set.Size(), 5000u);
}

}  // namespace
