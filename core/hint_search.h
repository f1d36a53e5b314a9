#pragma once
// Every question the game puts to the solver, with the budgets it grants: the hint and the
// proof that a position has no solution left. Both run away from the game's thread, on a copy
// of the position.

#include <atomic>
#include <cstdint>

#include "core/hint.h"
#include "solver/grid.h"

// What a hint may cost: the search for the best solution first, then, if that gives up, a
// fast search for any solution. Together well inside the two seconds a player waits at most.
struct HintBudget {
  double best_seconds = 1.2;
  uint64_t best_states = 2'000'000;
  double any_seconds = 0.5;
};

Hint FindHint(const Grid& position, const std::atomic<bool>& cancel, const HintBudget& budget = {});

// Whether the solver proves, within a short budget, that the position cannot be solved.
bool ProvenUnsolvable(const Grid& position, const std::atomic<bool>& cancel);
