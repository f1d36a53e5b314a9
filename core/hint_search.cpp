#include "core/hint_search.h"

#include <cctype>

#include "solver/solver.h"

namespace {

constexpr double kProofSeconds = 0.5;
constexpr uint64_t kStates = 2'000'000;  // about 120 MB of the search's tables at most
constexpr double kMegabytes = 192;

SolveLimits Limits(double seconds, SolveMode mode, const std::atomic<bool>& cancel) {
  SolveLimits limits;
  limits.seconds = seconds;
  limits.max_states = kStates;
  limits.max_megabytes = kMegabytes;
  limits.mode = mode;
  limits.cancel = &cancel;
  return limits;
}

// The solution up to and with its first push.
std::string FirstPush(const std::string& solution) {
  size_t end = 0;
  while (end < solution.size() && !std::isupper(static_cast<unsigned char>(solution[end]))) ++end;
  return solution.substr(0, end + 1);
}

}  // namespace

Hint FindHint(const Grid& position, const std::atomic<bool>& cancel, const HintBudget& budget) {
  SolveLimits best = Limits(budget.best_seconds, SolveMode::MoveOptimal, cancel);
  best.max_states = budget.best_states;
  SolveResult r = Solve(position, best);
  const bool gave_up = r.status == SolveStatus::OutOfTime || r.status == SolveStatus::OutOfMemory;
  if (gave_up) r = Solve(position, Limits(budget.any_seconds, SolveMode::AnySolution, cancel));
  switch (r.status) {
    case SolveStatus::Solved:
      return {r.optimal ? Hint::Kind::Proven : Hint::Kind::Unproven, FirstPush(r.solution),
              r.moves};
    case SolveStatus::Unsolvable: return {Hint::Kind::Unsolvable, {}, 0};
    case SolveStatus::Cancelled: return {Hint::Kind::Cancelled, {}, 0};
    case SolveStatus::OutOfTime:
    case SolveStatus::OutOfMemory: break;
  }
  return {};
}

bool ProvenUnsolvable(const Grid& position, const std::atomic<bool>& cancel) {
  return Solve(position, Limits(kProofSeconds, SolveMode::AnySolution, cancel)).status ==
         SolveStatus::Unsolvable;
}
