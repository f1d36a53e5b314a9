// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/generate.h"

#include <gtest/gtest.h>

#include "solver/solver.h"
#include "tests/support/temp_dir.h"
#include "tools/levels/replay.h"

namespace {

// Designated initializers set seed 11, four levels of two gems on a 7 x 6 board; any field left
// out keeps its default.
const GenerateOptions kSmall{.seed = 11, .count = 4, .gems = 2, .width = 7, .height = 6};

// Joins the listing text from CandidateSource with the file bytes of every grid, so one string
// comparison covers both the listing and each board.
std::string Bytes(const std::vector<Candidate>& found, uint32_t seed) {
  std::string bytes = CandidateSource(found, seed);
  for (const Candidate& c : found) bytes += FileFromGrid(c.grid);
  return bytes;
}

// The same seed must give the same bytes on both runs; another seed only has to give a different
// first board.
TEST(Generate, TheSameSeedGivesTheSameBytesAnotherSeedOthers) {
  const auto first = GenerateLevels(kSmall);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(Bytes(GenerateLevels(kSmall), kSmall.seed), Bytes(first, kSmall.seed));
  GenerateOptions other = kSmall;
  other.seed = 12;
  const auto second = GenerateLevels(other);
  ASSERT_FALSE(second.empty());
  EXPECT_NE(second.front().grid, first.front().grid);
}

// Three gems get a board two columns wider than kSmall's.
TEST(Generate, EveryLevelIsSolvedAndItsSolutionReplaysInTheGame) {
  GenerateOptions options = kSmall;
  options.gems = 3;
  options.width = 9;
  const auto found = GenerateLevels(options);
  ASSERT_EQ(found.size(), 4u);
  const TempDir dir;
  for (size_t i = 0; i < found.size(); ++i) {
    const Candidate& c = found[i];
    int gems = 0;
    // HasGem counts a gem on a target as well as a loose one, so the total must be exactly the
    // three asked for.
    for (uint8_t code : c.grid.codes) gems += HasGem(code);
    EXPECT_EQ(gems, 3);
    const SolveResult r = Solve(c.grid);
    ASSERT_EQ(r.status, SolveStatus::Solved) << i;
    EXPECT_EQ(r.moves, c.moves) << i;
    EXPECT_GT(c.pushes, 0) << i;
    // Files are named level1 to level4 so that the number i + 1 passed to ReplayLevel finds the
    // board just written.
    dir.Write("level" + std::to_string(i + 1), FileFromGrid(c.grid));
    const ReplayResult replay = ReplayLevel(dir.path(), static_cast<int>(i + 1), c.solution);
    EXPECT_TRUE(replay.solved) << i << ": " << replay.error;
  }
}

// Each case puts one field just outside its range, leaving the others at their defaults: count 0
// and 1001 on either side of 1 to 1000, width 19 and height 4 just outside 5x5 to 18x12. The last
// case sets every maximum at once and expects the empty string, which means it is accepted.
TEST(Generate, OptionsOutOfRangeAreNamed) {
  const struct {
    GenerateOptions options;
    const char* says;
  } cases[] = {
      {{.count = 0}, "--count must be from 1 to 1000"},
      {{.count = 1001}, "--count must be from 1 to 1000"},
      {{.gems = 0}, "--gems must be from 1 to 12"},
      {{.width = 19}, "--size must be from 5x5 to 18x12"},
      {{.height = 4}, "--size must be from 5x5 to 18x12"},
      {{.count = 1000, .gems = 12, .width = 18, .height = 12}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckGenerateOptions(c.options), c.says);
}

}  // namespace
