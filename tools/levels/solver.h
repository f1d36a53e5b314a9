#pragma once
// The move-optimal solver: fewest moves as the game counts them (every step and every push is
// one move), the fewest pushes among those.

#include <atomic>
#include <cstdint>
#include <string>

#include "tools/levels/grid.h"

struct SolveLimits {
  double seconds = 60;
  uint64_t max_states = 12'000'000;  // about 60 bytes each
  double max_megabytes = 1024;       // what the search's tables hold, not the whole process
  // Without it the search heads straight for the targets: any solution, found fast, proves
  // a level solvable.
  bool optimal = true;
  // Set from another thread to stop the search early (the game drops a hint nobody waits for).
  const std::atomic<bool>* cancel = nullptr;
};

// OutOfMemory: the state cap or the memory limit.
enum class SolveStatus { Solved, Unsolvable, OutOfTime, OutOfMemory, Cancelled };

struct SolveResult {
  SolveStatus status = SolveStatus::Unsolvable;
  std::string solution;  // udlr walks, UDLR pushes
  int moves = 0;
  int pushes = 0;
  bool optimal = false;   // solved by the move-optimal search: nothing shorter exists
  uint64_t expanded = 0;  // states taken from the open list and searched on from
  uint64_t stored = 0;    // distinct states seen
  double seconds = 0;
  double megabytes = 0;  // peak of the search's tables
};

SolveResult Solve(const Grid& grid, const SolveLimits& limits = {});

const char* StatusName(SolveStatus status);

// "optimal (proven)", "solved (not proven optimal)", "unsolvable (proven)" or
// "gave up (time or memory)".
const char* Verdict(const SolveResult& result);

// What the search counts on at the start: no solution has fewer moves or pushes. kFar-sized
// (1 << 20) when it already sees that none exists.
struct Bound {
  int moves = 0;
  int pushes = 0;
};
Bound LowerBound(const Grid& grid);

// Letters of the four directions in the order of Neighbour: up, down, left, right.
inline constexpr char kWalkLetters[] = "udlr";
inline constexpr char kPushLetters[] = "UDLR";
