// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The level solver: A* over pushes with an admissible estimate, in three modes.
//   - move-optimal: fewest moves as the game counts them (every step and every push is one
//     move), the fewest pushes among those;
//   - push-optimal: fewest pushes, the fewest moves among those;
//   - any solution: a greedy search that heads straight for the targets; it proves a level
//     solvable (or unsolvable, when it runs out of positions) but says nothing about length.
// Thread-safe: every table belongs to one call; `cancel` stops a search from another thread.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/grid.h"
#include "solver/proven_lines.h"

enum class SolveMode { MoveOptimal, PushOptimal, AnySolution };

struct SolveLimits {
  double seconds = 60;
  uint64_t max_states = 100'000'000;  // distinct positions kept (the tables hold 134 million)
  double max_megabytes = 1024;        // what the search's tables hold, not the whole process
  SolveMode mode = SolveMode::MoveOptimal;
  // Set from another thread to stop the search early (the game drops a hint nobody waits for).
  const std::atomic<bool>* cancel = nullptr;
  // Lines already proven best; a move-optimal search that meets one goes on along it once
  // nothing else left could be shorter. The other modes do not read them.
  const ProvenLines* proven = nullptr;
};

// OutOfMemory: the state cap or the memory limit.
enum class SolveStatus { Solved, Unsolvable, OutOfTime, OutOfMemory, Cancelled };

struct SolveResult {
  SolveStatus status = SolveStatus::Unsolvable;
  SolveMode mode = SolveMode::MoveOptimal;  // the mode searched in
  std::string solution;                     // udlr walks, UDLR pushes
  int moves = 0;
  int pushes = 0;
  // Solved by an optimal mode: nothing better exists in that mode's order (moves then pushes,
  // or pushes then moves). Never set by the any-solution search.
  bool optimal = false;
  uint64_t expanded = 0;  // states taken from the open list and searched on from
  uint64_t stored = 0;    // distinct states seen
  uint64_t pruned = 0;    // positions refused by the corral test (proven dead)
  uint64_t covered = 0;   // left unsearched: the same gems were reached more cheaply nearby
  double seconds = 0;
  double megabytes = 0;  // peak of the search's tables
};

// The search names a room cell in a byte and sizes its tables for a room of the 18 x 12 field:
// a larger room is out of its reach, and a search of one gives up at once (OutOfMemory).
inline constexpr int kMostRoomCells = kCells;
bool SearchFits(const Grid& grid);

SolveResult Solve(const Grid& grid, const SolveLimits& limits = {});

const char* StatusName(SolveStatus status);

// "move-optimal", "push-optimal" or "any solution".
const char* ModeName(SolveMode mode);

// "optimal (proven)", "solved (not proven optimal)", "unsolvable (proven)",
// "gave up (time or memory)" or, for a search stopped by its cancel flag, "cancelled".
const char* Verdict(const SolveResult& result);

// What the search counts on at the start: no solution has fewer moves or pushes. Pushes: the
// cheapest matching of gems to targets by pushes that a figure can make from the sides of each
// gem she can reach. Moves: the larger of every push plus the walk to the first one, and the
// moves one gem alone costs (the walk to it, its pushes and the ways round it between them).
// kFar-sized (1 << 20) when it already sees that none exists.
struct Bound {
  int moves = 0;
  int pushes = 0;
};
Bound LowerBound(const Grid& grid);

// Each push the search makes from the position (none into a cell no target can be reached
// from), with the bound it gives the position after it: the search matches the position's gems
// once and fits each push's moved gem into that matching, which must come out as LowerBound of
// the position after the push. Exposed for the tests.
struct PushBound {
  int from = 0, to = 0;  // the gem's cells
  Bound bound;
};
std::vector<PushBound> BoundsAfterPushes(const Grid& grid);

// Whether the corral test proves the position lost (no solution exists): a region the figure
// cannot enter whose gems, with every other gem taken off the board, can neither all reach
// targets nor let her in. Exposed for the tests; the search runs it after every push.
bool CorralDeadlock(const Grid& grid);
