// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/proven_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "solver/stored_solutions.h"
#include "tests/levels/board_helpers.h"

namespace {

// The player stands at column 2, row 3, the gem at column 3, row 2 and the target at column 1, row
// 1. In "rUruLL", upper-case letters are pushes. The player steps right, pushes the gem up to row
// 1, walks round to its right side, then pushes it left twice onto the target.
const std::vector<std::string> kBoard = {"#######", "#.    #", "#  $  #", "# @   #", "#######"};

// "rUruL" stops one push short, "rUruLLx" carries a letter after the solving move, and "dddd"
// walks into the bottom wall. Add refuses all three and Lines stays empty.
TEST(ProvenLines, KeepsOnlySolutionsThatSolve) {
  const Grid start = BoardFromRows(kBoard);
  const struct {
    const char* solution;
    bool kept;
  } cases[] = {{"rUruLL", true}, {"rUruL", false}, {"rUruLLx", false}, {"dddd", false}};
  for (const auto& c : cases) {
    ProvenLines lines;
    EXPECT_EQ(lines.Add(start, c.solution), c.kept) << c.solution;
    EXPECT_EQ(lines.Lines().size(), c.kept ? 1u : 0u) << c.solution;
  }
}

TEST(ProvenLines, EveryPositionAlongTheLineHasItsRest) {
  const Grid start = BoardFromRows(kBoard);
  const std::string solution = "rUruLL";
  ProvenLines lines;
  ASSERT_TRUE(lines.Add(start, solution));
  Grid at = start;
  for (size_t move = 0; move < solution.size(); ++move) {
    // Rest from each position along the line must be the solution from that move on.
    EXPECT_EQ(lines.Rest(at), std::make_optional(solution.substr(move))) << move;
    ASSERT_TRUE(PlayMove(at, solution[move]));
  }
  EXPECT_EQ(lines.Rest(at), std::nullopt) << "solved: nothing left";
  Grid elsewhere = start;
  ASSERT_TRUE(PlayMove(elsewhere, 'l'));
  // A single step left takes the player off every position of the line, so no rest is found.
  EXPECT_EQ(lines.Rest(elsewhere), std::nullopt) << "the figure off the line";
}

// A level file changed since its solution was stored is not credited with it.
TEST(StoredSolutions, FoundOnlyForTheNameAndTheBoardTheyWereProvenOn) {
  const Grid board = BoardFromRows(kBoard);
  Grid changed = board;
  *std::find(changed.codes.begin(), changed.codes.end(), Cell::Floor) = Cell::Wall;
  // The level1 line is written by hand rather than by SolutionEntry, and it must not be found for
  // this board; level4 has no entry at all.
  const std::string text = "level1 0000000000000000 LLLL\n" +
                           SolutionEntry("level2", board, "rUruLL") +
                           SolutionEntry("level3", changed, "rUruLL");
  EXPECT_EQ(StoredSolution(text, "level2", board), std::make_optional<std::string>("rUruLL"));
  EXPECT_EQ(StoredSolution(text, "level3", board), std::nullopt);
  EXPECT_EQ(StoredSolution(text, "level1", board), std::nullopt);
  EXPECT_EQ(StoredSolution(text, "level4", board), std::nullopt);
}

}  // namespace
