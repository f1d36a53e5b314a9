// The levels that ship: made from their plain-text source, sound, and solved by the stored
// solutions under the game's own rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, kLevelCount + 1),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

}  // namespace
