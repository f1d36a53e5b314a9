// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "startup/data_files.h"
#include "tests/support/game_fixture.h"
#include "tools/levels/level_source.h"

namespace {

std::vector<SourceLevel> ShippedLevels() {
  std::ifstream in(std::string(KORVALITH_SOURCE_DIR) + "/levels/levels.txt");
  std::stringstream text;
  text << in.rdbuf();
  return ReadLevelSource(text.str()).levels;
}

int KeyOf(char move) {
  switch (std::tolower(static_cast<unsigned char>(move))) {
    case 'u': return Key::Up;
    case 'd': return Key::Down;
    case 'l': return Key::Left;
    default: return Key::Right;
  }
}

bool InPlay(Harness& h, int level) {
  return h.has_game() && h.s().Level == level && h.w().screen().movesanzeige.visible();
}

// Every shipped level played through the real game, key by key, with its stored solution.
TEST(PlaythroughTest, EveryLevelFallsToItsSolutionAndTheRecordsHoldTheOptimalCounts) {
  const std::vector<SourceLevel> levels = ShippedLevels();
  ASSERT_EQ(levels.size(), 40u);
  // A quick step keeps the run short: 8 steps of 4 pixels with 10 extra pumps each.
  Harness h([](const TempDir& d) { d.Write("speed", " 10 \r\n 4 \r\n"); });
  StartOn(h);
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE("level " + std::to_string(n) + ": " + levels[n - 1].title);
    // Past the message screens of the level before, each waiting for Return.
    for (int tries = 0; tries < 6 && !InPlay(h, n); ++tries) {
      h.RunUntil([&] { return InPlay(h, n); }, 400);
      if (!InPlay(h, n)) h.Press(Key::Return);
    }
    ASSERT_TRUE(InPlay(h, n));
    const std::string& solution = levels[n - 1].solution;
    for (size_t i = 0; i < solution.size(); ++i) {
      const int key = KeyOf(solution[i]);
      h.KeyDown(key);
      h.KeyUp(key, 3);  // released while the move runs: one move per letter
      ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == static_cast<int64_t>(i + 1); }, 2000))
          << "move " << i + 1 << " (" << solution[i] << ") was not made";
      const bool pushed = std::isupper(static_cast<unsigned char>(solution[i]));
      ASSERT_EQ(h.s().History[i + 1] >= 5, pushed)
          << "move " << i + 1 << " (" << solution[i] << ")";
    }
    EXPECT_EQ(h.lv().GemsPlaced, h.lv().GemCount) << "solved by the last move";
    h.RunFor(400);
    h.Press(Key::Return);  // the record screen
  }
  h.RunFor(2000);
  Start saved;
  saved.DataDir = h.dir().path();
  LoadBestMoves(saved);
  for (int n = 1; n <= 40; ++n)
    EXPECT_EQ(saved.BestMoves[n], std::to_string(levels[n - 1].moves)) << "level " << n;
}

}  // namespace
