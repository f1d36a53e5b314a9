// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/hint_search.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "solver/solver.h"
#include "solver/stored_solutions.h"

namespace {

// The time budget of the idle proof in ProvePosition, shorter than a hint's budget.
constexpr double kProofSeconds = 0.5;

// The solution up to and with its first push.
std::string FirstPush(const std::string& solution) {
  // For "llUr" the loop stops at index 2, on the 'U', and "llU" is returned; with no capital at
  // all, end is the size and substr returns the whole solution.
  size_t end = 0;
  while (end < solution.size() && !std::isupper(static_cast<unsigned char>(solution[end]))) ++end;
  return solution.substr(0, end + 1);
}

}  // namespace

SolveLimits PlayLimits(double seconds, SolveMode mode, const std::atomic<bool>& cancel) {
  constexpr uint64_t kStates = 2'000'000;  // about 120 MB of the search's tables at most
  constexpr double kMegabytes = 192;
  SolveLimits limits;
  limits.seconds = seconds;
  limits.max_states = kStates;
  limits.max_megabytes = kMegabytes;
  limits.mode = mode;
  limits.cancel = &cancel;
  return limits;
}

HintBudget HintBudgetFor(int asked) {
  HintBudget budget;
  // Doubles best_seconds once for each earlier ask, up to the cap: asked 1 (or less) keeps 1.2, 2
  // gives 2.4, 3 gives 4.8, and 6 reaches 30; the states and any_seconds stay as in HintBudget.
  for (int n = 1; n < asked && budget.best_seconds < kLongestHintSeconds; ++n)
    budget.best_seconds = std::min(2 * budget.best_seconds, kLongestHintSeconds);
  return budget;
}

Hint FindHint(const Grid& position, const std::atomic<bool>& cancel, const HintBudget& budget,
              const ProvenLines* proven) {
  // A position on a known line is answered without searching, and its total is the count of
  // letters left in that line.
  if (const auto rest = proven ? proven->Rest(position) : std::nullopt)
    return {Hint::Kind::Proven, FirstPush(*rest), static_cast<int>(rest->size()), *rest};
  SolveLimits best = PlayLimits(budget.best_seconds, SolveMode::MoveOptimal, cancel);
  best.max_states = budget.best_states;
  best.proven = proven;
  SolveResult r = Solve(position, best);
  // Only running out of time or memory leads to the second search, which looks for any solution
  // and is not given the proven lines; Unsolvable and Cancelled from the first search stand as
  // they are.
  const bool gave_up = r.status == SolveStatus::OutOfTime || r.status == SolveStatus::OutOfMemory;
  if (gave_up) r = Solve(position, PlayLimits(budget.any_seconds, SolveMode::AnySolution, cancel));
  switch (r.status) {
    case SolveStatus::Solved:
      // A solution not proven the best carries no line, so the game has nothing to keep for later
      // positions.
      if (!r.optimal) return {Hint::Kind::Unproven, FirstPush(r.solution), r.moves, {}};
      return {Hint::Kind::Proven, FirstPush(r.solution), r.moves, r.solution};
    case SolveStatus::Unsolvable: return {Hint::Kind::Unsolvable, {}, 0, {}};
    case SolveStatus::Cancelled: return {Hint::Kind::Cancelled, {}, 0, {}};
    case SolveStatus::OutOfTime:
    case SolveStatus::OutOfMemory: break;
  }
  // Reached when the fallback search also ran out: the default Hint is NotFound, with no moves.
  return {};
}

SolveStatus ProvePosition(const Grid& position, const std::atomic<bool>& cancel,
                          const ProvenLines* proven) {
  // A position on a proven line is known to be solvable without a search.
  if (proven && proven->Rest(position)) return SolveStatus::Solved;
  return Solve(position, PlayLimits(kProofSeconds, SolveMode::AnySolution, cancel)).status;
}

std::string HintNote(const Hint& hint) {
  // BUGFIX: "1 moves to go".
  const std::string left =
      std::to_string(hint.total) + (hint.total == 1 ? " move to go" : " moves to go");
  switch (hint.kind) {
    case Hint::Kind::Proven: return "Hint: the best next push, proven; " + left;
    case Hint::Kind::Unproven: return "Hint: a way through, not proven the best; " + left;
    case Hint::Kind::Unsolvable: return kNoSolutionNote;
    case Hint::Kind::NotFound: return "No hint found in time";
    case Hint::Kind::Cancelled: break;
  }
  return {};
}

ProvenLines StoredLines(const std::filesystem::path& level_file, const Grid& start) {
  ProvenLines lines;
  // The solutions file is looked for beside the level file, and the level is named by its file
  // name alone; a missing file reads as empty text.
  std::ifstream in(level_file.parent_path() / kSolutionsFile, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (const auto solution = StoredSolution(text, level_file.filename().string(), start))
    lines.Add(start, *solution);
  return lines;
}
