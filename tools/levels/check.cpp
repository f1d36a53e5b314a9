// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/check.h"

#include "solver/solver.h"

namespace {

// Column first, both counted from 1: cell kColumns + 2 reads "(3, 2)".
std::string CellName(int i) {
  std::string name = "(";
  name += std::to_string(i % kColumns + 1);
  name += ", " + std::to_string(i / kColumns + 1) + ")";
  return name;
}

}  // namespace

std::vector<std::string> CheckGridShape(const Grid& grid) {
  std::vector<std::string> problems;
  int players = 0, gems = 0, targets = 0, bad_codes = 0;
  for (int i = 0; i < kCells; ++i) {
    const uint8_t code = grid.codes[static_cast<size_t>(i)];
    // The post-increment gives only the first bad cell its own line; later ones are just counted,
    // and every cell still goes into the tallies below.
    if ((code < Cell::Floor || code > Cell::PlayerOnTarget) && bad_codes++ == 0) {
      problems.push_back("cell " + CellName(i) + " holds code " + std::to_string(code) +
                         "; cell codes run from 1 to 7");
    }
    players += HasPlayer(code);
    gems += HasGem(code);
    targets += IsTarget(code);
  }
  // bad_codes includes the cell already named, hence the minus one.
  if (bad_codes > 1)
    problems.push_back(std::to_string(bad_codes - 1) + " more cells hold codes outside 1 to 7");
  if (players != 1)
    problems.push_back("has " + std::to_string(players) +
                       " player cells; a level needs exactly one");
  // A level without gems would count as solved before the first move.
  if (gems == 0) problems.push_back("has no gems; a level needs at least one");
  if (gems > targets) {
    problems.push_back("has " + std::to_string(gems) + " gems but only " + std::to_string(targets) +
                       " targets");
  }
  // With no player RoomOf finds no cells, and the missing player is already reported; with several
  // players RoomOf starts from the last one.
  if (players == 0) return problems;
  const auto room = RoomOf(grid);
  for (int i = 0; i < kCells; ++i) {
    const int c = i % kColumns, r = i / kColumns;
    // A walkable cell on the field's edge means the walls do not close the room; one such cell is
    // reported.
    if (room[static_cast<size_t>(i)] && (c == 0 || r == 0 || c == kColumns - 1 || r == kRows - 1)) {
      problems.push_back("the player can walk out of the room to cell " + CellName(i));
      break;
    }
  }
  return problems;
}

std::vector<std::string> CheckLevelFile(const std::string& bytes, double solve_seconds) {
  const auto grid = GridFromFile(bytes);
  if (!grid) {
    return {"is " + std::to_string(bytes.size()) + " bytes long; a level file needs at least " +
            std::to_string(kLevelBytes)};
  }
  auto problems = CheckGridShape(*grid);
  // Shape problems end the check, so the solver only sees grids that pass them.
  if (!problems.empty()) return problems;
  const SolveResult result =
      Solve(*grid, {.seconds = solve_seconds, .mode = SolveMode::AnySolution});
  if (result.status == SolveStatus::Unsolvable) problems.push_back("cannot be solved");
  // A Solved status adds nothing; running out of time or memory leaves solvability unproven, which
  // counts as a problem too.
  if (result.status == SolveStatus::OutOfTime || result.status == SolveStatus::OutOfMemory) {
    problems.push_back("was not proven solvable: the solver ran " +
                       std::string(StatusName(result.status)));
  }
  return problems;
}
