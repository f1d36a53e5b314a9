// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/check.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/levels/board_helpers.h"

namespace {

// Checks that CheckLevelFile finds nothing wrong in a small good level and names the problem when
// one fault is put into its bytes. Each table case spoils the file built from kGood, locating
// cells with FindCode, and the parameterized test looks for the case's words in any reported
// problem. kGood holds two gems, two targets and one player inside a closed wall ring.
const std::vector<std::string> kGood = {"#######", "#.   .#", "# $ $ #", "#  @  #", "#######"};

std::string FileOf(const std::vector<std::string>& rows) {
  return FileFromGrid(BoardFromRows(rows));
}

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
  for (const auto& p : problems) {
    if (p.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(CheckLevelFile, AGoodLevelHasNoProblems) {
  EXPECT_EQ(CheckLevelFile(FileOf(kGood), 10), std::vector<std::string>{});
  // Bytes after a full level file must not count as a problem.
  std::string longer = FileOf(kGood) + "anything after byte 235";
  EXPECT_EQ(CheckLevelFile(longer, 10), std::vector<std::string>{});
}

struct CheckCase {
  std::string name;
  std::function<void(std::string&)> spoil;  // of the good level's bytes
  std::string problem_part;
};

// Lets gtest print a case by its name alone, since it holds a std::function.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Byte of the cell (c, r), counted from 0, in a level file.
size_t ByteOf(int c, int r) { return static_cast<size_t>(kFirstCell - 1 + r * kColumns + c); }

// Returns the index r * kColumns + c of the first cell, in row order, holding code; -1 when none
// does.
int FindCode(const std::string& bytes, int code) {
  for (int i = 0; i < kCells; ++i) {
    if (bytes[ByteOf(i % kColumns, i / kColumns)] == code) return i;
  }
  return -1;
}

const CheckCase kCases[] = {
    {"Short", [](std::string& b) { b.resize(234); }, "234 bytes"},
    {"CodeOutOfRange", [](std::string& b) { b[ByteOf(0, 0)] = 9; }, "code 9"},
    {"CodeZero", [](std::string& b) { b[ByteOf(17, 11)] = 0; }, "code 0"},
    {"TwoPlayers",
     [](std::string& b) {
       // The cell below and left of the first gem becomes a second player.
       const int gem = FindCode(b, Cell::Gem);
       b[ByteOf(gem % kColumns - 1, gem / kColumns + 1)] = Cell::Player;
     },
     "2 player cells"},
    {"NoPlayer",
     [](std::string& b) {
       const int player = FindCode(b, Cell::Player);
       b[ByteOf(player % kColumns, player / kColumns)] = Cell::Floor;
     },
     "0 player cells"},
    {"MoreGemsThanTargets",
     [](std::string& b) {
       const int target = FindCode(b, Cell::Target);
       b[ByteOf(target % kColumns, target / kColumns)] = Cell::Floor;
     },
     "2 gems but only 1 targets"},
    {"NoGems",
     [](std::string& b) {
       // FindCode is rerun after each change, so the loop ends once no gem is left.
       for (int gem; (gem = FindCode(b, Cell::Gem)) >= 0;)
         b[ByteOf(gem % kColumns, gem / kColumns)] = Cell::Floor;
     },
     "has no gems"},
    {"HoleInTheWallRing",
     [](std::string& b) {
       // Open the room's left wall and the field's edge beside it.
       const int player = FindCode(b, Cell::Player);
       // Every cell left of the player in its row becomes floor, from column 0 of the field.
       for (int c = 0; c < player % kColumns; ++c) b[ByteOf(c, player / kColumns)] = Cell::Floor;
     },
     "walk out of the room"},
    {"Unsolvable",
     [](std::string& b) {
       const int gem = FindCode(b, Cell::Gem);
       // In kGood's rows the cell up and left of the first gem is the target in the corner, so the
       // swap leaves that gem in a corner off any target.
       std::swap(b[ByteOf(gem % kColumns, gem / kColumns)],
                 b[ByteOf(gem % kColumns - 1, gem / kColumns - 1)]);
     },
     "cannot be solved"},
};

class CheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTable, NamesTheProblem) {
  std::string bytes = FileOf(kGood);
  GetParam().spoil(bytes);
  const auto problems = CheckLevelFile(bytes, 10);
  EXPECT_TRUE(Mentions(problems, GetParam().problem_part)) << ::testing::PrintToString(problems);
}

// Each case's name becomes its test's name.
INSTANTIATE_TEST_SUITE_P(Spoilt, CheckTable, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
