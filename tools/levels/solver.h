#pragma once
// The move-optimal solver: fewest moves as the game counts them (every step and every push is
// one move), the fewest pushes among those.

#include <cstdint>
#include <string>

#include "tools/levels/grid.h"

struct SolveLimits {
  double seconds = 60;
  uint64_t max_states = 12'000'000;  // about 60 bytes each
  // Without it the search heads straight for the targets: any solution, found fast, proves
  // a level solvable.
  bool optimal = true;
};

enum class SolveStatus { Solved, Unsolvable, OutOfTime, OutOfMemory };

struct SolveResult {
  SolveStatus status = SolveStatus::Unsolvable;
  std::string solution;  // udlr walks, UDLR pushes
  int moves = 0;
  int pushes = 0;
  uint64_t expanded = 0;  // states taken from the open list and searched on from
  uint64_t stored = 0;    // distinct states seen
  double seconds = 0;
};

SolveResult Solve(const Grid& grid, const SolveLimits& limits = {});

const char* StatusName(SolveStatus status);

// Letters of the four directions in the order of Neighbour: up, down, left, right.
inline constexpr char kWalkLetters[] = "udlr";
inline constexpr char kPushLetters[] = "UDLR";
