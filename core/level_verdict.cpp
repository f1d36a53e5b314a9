// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/level_verdict.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <utility>

#include "core/hint_search.h"
#include "solver/deadlock.h"
#include "solver/difficulty.h"
#include "solver/plain_text.h"
#include "solver/solver.h"

namespace {

// Within a second in all: the best solution, then any, then the measures along it.
constexpr double kBestSeconds = 0.6;
// The second search's budget, used only when the best-solution search ran out.
constexpr double kAnySeconds = 0.25;
constexpr StatsLimits kMeasureLimits{.solve_seconds = 0.02, .max_positions = 50'000,
                                     .trap_states = 2'000};

// The one table of kinds and their words: Answer writes these words and ParseVerdict reads them
// back, so the worker's line turns back into the same kind.
constexpr std::array<std::pair<LevelVerdict::Kind, const char*>, 5> kKindWords = {{
    {LevelVerdict::Kind::Proven, "proven"},
    {LevelVerdict::Kind::Unproven, "unproven"},
    {LevelVerdict::Kind::Unsolvable, "unsolvable"},
    {LevelVerdict::Kind::NotFound, "not-found"},
    {LevelVerdict::Kind::Cancelled, "cancelled"},
}};

// Counted(1, "gem", "gems") gives "1 gem"; Counted(2, "gem", "gems") gives "2 gems".
std::string Counted(int n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// Builds the worker's line. An unsolved kind is its word alone. A solved level adds moves, pushes
// and the difficulty measured along the solution, e.g. "proven 34 9 5.21", with "-" in place of
// the difficulty when measuring reports an error.
std::string Answer(LevelVerdict::Kind kind, const SolveResult& r, const Grid& grid) {
  std::string word;
  for (const auto& [k, w] : kKindWords)
    if (k == kind) word = w;
  if (kind != LevelVerdict::Kind::Proven && kind != LevelVerdict::Kind::Unproven) return word;
  const Measured m = MeasureLevel(grid, r.solution, ProofEffort(r), kMeasureLimits);
  char difficulty[32];
  // Two decimals, as DifficultyText shows it again.
  std::snprintf(difficulty, sizeof difficulty, "%.2f", m.stats.difficulty);
  return word + ' ' + std::to_string(r.moves) + ' ' + std::to_string(r.pushes) + ' ' +
         (m.error.empty() ? difficulty : "-");
}

}  // namespace

std::string Obstacle(const std::vector<std::string>& rows, Grid& grid) {
  int figures = 0, gems = 0, targets = 0;
  for (const std::string& row : rows)
    for (const char c : row) {
      figures += c == '@' || c == '+';
      gems += c == '$' || c == '*';
      // A '*' counts as both a gem and a target, and a '+' counts as both a figure and a target.
      // Three '$' with two '.' gives "3 gems, 2 targets".
      targets += c == '.' || c == '*' || c == '+';
    }
  if (figures == 0) return "no figure";
  if (figures > 1) return std::to_string(figures) + " figures";
  if (gems == 0) return "no gems";
  if (gems != targets)
    return Counted(gems, "gem", "gems") + ", " + Counted(targets, "target", "targets");
  // The board is placed in the field only once the counts agree; `grid` is written only when every
  // check passes.
  const Placement placed = PlaceInGrid(rows);
  if (!placed.error.empty()) return placed.error;
  if (!DeadGems(placed.grid).empty()) return "a gem no push can move";
  grid = placed.grid;
  return "";
}

std::string JudgeLevel(const Grid& grid, const std::atomic<bool>& cancel) {
  SolveResult r = Solve(grid, PlayLimits(kBestSeconds, SolveMode::MoveOptimal, cancel));
  // Only running out of time or memory leads to the any-solution search, whose result replaces the
  // first. An Unsolvable or Cancelled result from the first search is kept.
  if (r.status == SolveStatus::OutOfTime || r.status == SolveStatus::OutOfMemory)
    r = Solve(grid, PlayLimits(kAnySeconds, SolveMode::AnySolution, cancel));
  switch (r.status) {
    case SolveStatus::Solved:
      // The solver's optimal flag separates a proven best solution from a mere way through.
      return Answer(r.optimal ? LevelVerdict::Kind::Proven : LevelVerdict::Kind::Unproven, r, grid);
    case SolveStatus::Unsolvable: return Answer(LevelVerdict::Kind::Unsolvable, r, grid);
    case SolveStatus::Cancelled: return Answer(LevelVerdict::Kind::Cancelled, r, grid);
    case SolveStatus::OutOfTime:
    case SolveStatus::OutOfMemory: break;
  }
  // The search is still out of time or memory after the fallback.
  return Answer(LevelVerdict::Kind::NotFound, r, grid);
}

std::optional<LevelVerdict> ParseVerdict(const std::string& answer) {
  std::istringstream in(answer);
  std::string word;
  // An empty answer has no first word.
  if (!(in >> word)) return std::nullopt;
  LevelVerdict v;
  const auto kind = std::find_if(kKindWords.begin(), kKindWords.end(),
                                 [&](const auto& k) { return word == k.second; });
  if (kind == kKindWords.end()) return std::nullopt;
  v.kind = kind->first;
  // Only the solved kinds carry numbers after their word.
  if (v.kind != LevelVerdict::Kind::Proven && v.kind != LevelVerdict::Kind::Unproven) return v;
  std::string difficulty;
  // A solved kind missing its moves, pushes or difficulty field is refused.
  if (!(in >> v.moves >> v.pushes >> difficulty)) return std::nullopt;
  // "-" leaves the difficulty empty, so DifficultyText shows nothing.
  if (difficulty != "-") {
    try {
      // std::stod throws on a field that is not a number; that refuses the whole answer.
      v.difficulty = std::stod(difficulty);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return v;
}

std::string VerdictText(const LevelVerdict& v) {
  switch (v.kind) {
    case LevelVerdict::Kind::Proven:
      return "solvable: " + Counted(v.moves, "move", "moves") + ", " +
             Counted(v.pushes, "push", "pushes") + " (proven best)";
    case LevelVerdict::Kind::Unproven:
      return "a way through in " + Counted(v.moves, "move", "moves") + ", not proven the best";
    case LevelVerdict::Kind::Unsolvable: return "no solution (proven)";
    case LevelVerdict::Kind::NotFound: return "no solution found in time";
    case LevelVerdict::Kind::Cancelled: break;
  }
  // A cancelled search shows no text.
  return "";
}

std::string DifficultyText(const LevelVerdict& v) {
  if (!v.difficulty) return "";
  char text[48];
  std::snprintf(text, sizeof text, "difficulty %.2f", *v.difficulty);
  return text;
}

DeadMarks DeadOnBoard(const LevelEditor& editor) {
  const int w = editor.width(), h = editor.height();
  // Both mark lists hold w*h cells, all false. When placement fails they are returned that way.
  DeadMarks marks{std::vector<bool>(static_cast<size_t>(w * h)),
                  std::vector<bool>(static_cast<size_t>(w * h))};
  const Placement placed = PlaceInGrid(editor.Rows());
  if (!placed.error.empty()) return marks;
  const auto dead = DeadCells(placed.grid);
  // Shifts an editor cell to its field cell. Rows() begin at (rows_left, rows_top) in the editor
  // and were placed at (placed.left, placed.top) in the field. With rows_left 2 and placed.left 5,
  // dc is 3, so editor column 4 is field column 7.
  const int dc = placed.left - editor.rows_left(), dr = placed.top - editor.rows_top();
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      const int gc = c + dc, gr = r + dr;
      // Editor cells that fall outside the field have no verdict.
      if (gc < 0 || gr < 0 || gc >= kColumns || gr >= kRows) continue;
      const char piece = editor.at(c, r);
      // Only untargeted floor is marked: a plain floor, a gem on it, or the figure on it. Targets
      // are never marked dead.
      const bool floor = piece == ' ' || piece == '$' || piece == '@';
      // DeadCells is read row by row with kColumns cells to a row.
      if (!floor || !dead[static_cast<size_t>(gr * kColumns + gc)]) continue;
      (piece == '$' ? marks.gems : marks.cells)[static_cast<size_t>(r * w + c)] = true;
    }
  return marks;
}
