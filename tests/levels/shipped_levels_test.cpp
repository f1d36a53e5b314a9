// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The levels that ship: made from their plain-text source, sound, and solved by the stored
// solutions under the game's own rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/hint_search.h"
#include "solver/solver.h"
#include "startup/start.h"
#include "tests/levels/board_helpers.h"
#include "tools/levels/check.h"
#include "tools/levels/level_source.h"
#include "tools/levels/replay.h"

namespace {

const std::filesystem::path kLevelDir = std::filesystem::path(KORVALITH_SOURCE_DIR) / "levels";

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const SourceReading& Source() {
  static const SourceReading reading = ReadLevelSource(ReadAll(kLevelDir / "levels.txt"));
  return reading;
}

TEST(LevelSource, ReadsWithoutErrorsAndHoldsFortyLevels) {
  EXPECT_EQ(Source().errors, std::vector<std::string>{});
  EXPECT_EQ(Source().levels.size(), static_cast<size_t>(kLevelCount));
}

TEST(LevelSource, NoTwoLevelsAlike) {
  const auto& levels = Source().levels;
  for (size_t i = 0; i < levels.size(); ++i) {
    for (size_t j = i + 1; j < levels.size(); ++j) {
      EXPECT_NE(levels[i].grid, levels[j].grid) << "levels " << i + 1 << " and " << j + 1;
      EXPECT_NE(levels[i].title, levels[j].title) << "levels " << i + 1 << " and " << j + 1;
    }
  }
}

class ShippedLevel : public ::testing::TestWithParam<int> {
 protected:
  const SourceLevel& Level() const {
    return Source().levels.at(static_cast<size_t>(GetParam() - 1));
  }
  std::string File() const { return ReadAll(kLevelDir / ("level" + std::to_string(GetParam()))); }
};

TEST_P(ShippedLevel, FileIsWhatTheSourceMakes) {
  ASSERT_GE(Source().levels.size(), static_cast<size_t>(GetParam()));
  EXPECT_EQ(File(), FileFromGrid(Level().grid))
      << "rebuild with: korvalith-levels build levels/levels.txt levels";
}

// The game finds each level's stored solution beside the level files, on the board as read.
TEST_P(ShippedLevel, GameFindsTheStoredSolution) {
  ASSERT_GE(Source().levels.size(), static_cast<size_t>(GetParam()));
  const auto grid = GridFromFile(File());
  ASSERT_TRUE(grid.has_value());
  const auto file = kLevelDir / ("level" + std::to_string(GetParam()));
  EXPECT_EQ(StoredLines(file, *grid).Rest(*grid), std::make_optional(Level().solution))
      << "rebuild with: korvalith-levels build levels/levels.txt levels";
}

TEST_P(ShippedLevel, PassesCheck) {
  EXPECT_EQ(CheckLevelFile(File(), 60), std::vector<std::string>{});
}

TEST_P(ShippedLevel, StoredSolutionSolvesItUnderTheGameRules) {
  ASSERT_GE(Source().levels.size(), static_cast<size_t>(GetParam()));
  const ReplayResult replay = ReplayLevel(KORVALITH_SOURCE_DIR, GetParam(), Level().solution);
  EXPECT_TRUE(replay.solved) << replay.error;
  EXPECT_EQ(replay.moves, Level().moves);
}

// The stored solutions are optimal, so the solver's estimate at the start may not pass them.
TEST_P(ShippedLevel, SolverEstimateStaysWithinTheStoredSolution) {
  ASSERT_GE(Source().levels.size(), static_cast<size_t>(GetParam()));
  const Bound bound = LowerBound(Level().grid);
  EXPECT_LE(bound.moves, Level().moves);
  EXPECT_LE(bound.pushes, Level().pushes);
}

// The solver's corral test only refuses positions that are lost: every position along a stored
// solution can still be solved, so none of them may be refused.
TEST_P(ShippedLevel, CorralTestRefusesNoPositionOfTheStoredSolution) {
  ASSERT_GE(Source().levels.size(), static_cast<size_t>(GetParam()));
  Grid grid = Level().grid;
  EXPECT_FALSE(CorralDeadlock(grid)) << "at the start";
  int move = 0;
  for (char c : Level().solution) {
    ASSERT_TRUE(PlayMove(grid, c)) << "move " << move;
    ++move;
    if (c >= 'A' && c <= 'Z') {
      EXPECT_FALSE(CorralDeadlock(grid)) << "after move " << move;
    }
  }
}

// The rest of a best line is the best from wherever it starts: the solver, without the line at
// hand, finds as few moves and pushes from the positions before the stored solution's last pushes.
TEST_P(ShippedLevel, SolverMatchesTheRestOfTheStoredSolutionNearItsEnd) {
  ASSERT_GE(Source().levels.size(), static_cast<size_t>(GetParam()));
  const std::string& solution = Level().solution;
  constexpr int kLastPushes = 12;
  int pushes_left = static_cast<int>(
      std::count_if(solution.begin(), solution.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
  Grid grid = Level().grid;
  for (size_t move = 0; move < solution.size(); ++move) {
    const char c = solution[move];
    const bool push = c >= 'A' && c <= 'Z';
    if (push && pushes_left <= kLastPushes) {
      const SolveResult r = Solve(grid, {.seconds = 30});
      EXPECT_EQ(r.moves, static_cast<int>(solution.size() - move)) << "before move " << move;
      EXPECT_EQ(r.pushes, pushes_left) << "before move " << move;
    }
    pushes_left -= push;
    ASSERT_TRUE(PlayMove(grid, c)) << "move " << move;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, kLevelCount + 1),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

}  // namespace
