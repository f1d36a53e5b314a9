// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/play_aids.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "core/board_adapter.h"
#include "core/hint_search.h"
#include "core/level.h"
#include "core/playfield.h"
#include "graphics/cell_marks.h"
#include "solver/deadlock.h"

namespace {

// The idle proof's two answers, as it hands them back.
constexpr const char* kNoSolutionAnswer = "no-solution";
constexpr const char* kMaySolveAnswer = "may-solve";

using CellCorner = std::pair<int, int>;

void ShowNote(Game& g, const std::string& text) {
  Label& note = g.w.screen().LA_Note;
  g.w.SetCaption(note, text);
  g.w.Show(note);
}

void HideNote(Game& g) {
  g.w.Hide(g.w.screen().LA_Note);
  g.lv.NoSolutionShown = false;
}

void ShowNoSolution(Game& g) {
  ShowNote(g, kNoSolutionNote);
  g.lv.NoSolutionShown = true;
}

// The cell as the level shows it, with the marks that belong on it still.
void RedrawCell(Game& g, const CellCorner& cell) {
  DrawCellMark(g, cell.first, cell.second, CellMark::None);
  const auto& dead = g.lv.DeadGems;
  if (std::find(dead.begin(), dead.end(), cell) != dead.end())
    DrawCellMark(g, cell.first, cell.second, CellMark::Dead);
  if (g.lv.ChosenGem == cell) DrawCellMark(g, cell.first, cell.second, CellMark::Chosen);
}

void EraseHintMarks(Game& g) {
  for (const CellCorner& cell : std::exchange(g.lv.HintCells, {})) RedrawCell(g, cell);
}

// The position changed: the hint shown and the thinking asked for it are past.
void ClearHint(Game& g) {
  EraseHintMarks(g);
  g.lv.HintShown.reset();
  g.lv.HintsAsked = 0;
}

void MarkDeadGems(Game& g) {
  std::vector<CellCorner> dead;
  for (int cell : DeadGems(PositionGrid(g.s, g.lv.PlayerX, g.lv.PlayerY)))
    dead.push_back(CornerOf(g.s, cell));
  const std::vector<CellCorner> before = std::exchange(g.lv.DeadGems, dead);
  for (const CellCorner& cell : before)
    if (std::find(dead.begin(), dead.end(), cell) == dead.end()) RedrawCell(g, cell);
  for (const CellCorner& cell : dead) DrawCellMark(g, cell.first, cell.second, CellMark::Dead);
}

// The walk dotted, the gem framed and an arrow where it goes.
void DrawHint(Game& g, const std::string& moves) {
  int x = g.lv.PlayerX, y = g.lv.PlayerY;
  for (char letter : moves) {
    const DirectionInfo& i = Info(*DirectionOfLetter(letter));
    if (letter >= 'A' && letter <= 'Z') {
      const CellCorner gem{x + i.dx, y + i.dy}, to{x + 2 * i.dx, y + 2 * i.dy};
      DrawCellMark(g, gem.first, gem.second, CellMark::HintGem);
      // BUGFIX: where the figure stands on the cell the gem goes to, the arrow lay hidden under
      // her; it is drawn on the gem then.
      const bool under_figure = to == CellCorner{g.lv.PlayerX, g.lv.PlayerY};
      const CellCorner arrow = under_figure ? gem : to;
      DrawHintArrow(g, arrow.first, arrow.second, *DirectionOfLetter(letter));
      g.lv.HintCells.push_back(gem);
      g.lv.HintCells.push_back(to);
      return;
    }
    x += i.dx;
    y += i.dy;
    DrawHintStep(g, x, y);
    g.lv.HintCells.emplace_back(x, y);
  }
}

// Whether `found` should take the place of the hint on the field: a proven one, or a shorter way.
bool Improves(const Hint& found, const std::optional<Hint>& shown) {
  const bool drawable = found.kind == Hint::Kind::Proven || found.kind == Hint::Kind::Unproven;
  if (!shown) return true;
  if (!drawable || shown->kind == Hint::Kind::Proven) return false;
  return found.kind == Hint::Kind::Proven || found.total < shown->total;
}

// Whether the hint answers what the proof asks: a way through, or proven none.
bool SettlesProof(const Hint& hint) {
  return hint.kind == Hint::Kind::Proven || hint.kind == Hint::Kind::Unproven ||
         hint.kind == Hint::Kind::Unsolvable;
}

void ShowHint(Game& g, const Hint& hint) {
  if (!Improves(hint, g.lv.HintShown)) {
    ShowNote(g, HintNote(*g.lv.HintShown));
    return;
  }
  switch (hint.kind) {
    case Hint::Kind::Proven:
    case Hint::Kind::Unproven:
      EraseHintMarks(g);
      DrawHint(g, hint.moves);
      g.lv.HintShown = hint;
      ShowNote(g, HintNote(hint));
      break;
    case Hint::Kind::Unsolvable: ShowNoSolution(g); break;
    case Hint::Kind::NotFound: ShowNote(g, HintNote(hint)); break;
    case Hint::Kind::Cancelled: HideNote(g); break;
  }
}

}  // namespace

void ResetAids(Game& g) {
  g.w.CancelWork();
  LevelState& lv = g.lv;
  lv.HintThinking = false;
  lv.HintFound.reset();
  lv.HintShown.reset();
  lv.HintsAsked = 0;
  lv.HintCells.clear();
  lv.DeadGems.clear();
  lv.CheckedObjects = g.s.Objects;
  lv.ProofWanted = false;
  lv.ProofFound.reset();
  lv.Proven = StoredLines(g.s.ProgramDir / LevelFilePath(g.s, g.s.Level),
                          PositionGrid(g.s, lv.PlayerX, lv.PlayerY));
  HideNote(g);
}

void AfterMove(Game& g) {
  LevelState& lv = g.lv;
  ClearHint(g);
  if (lv.HintThinking) StopThinking(g);
  const bool gems_moved = g.s.Objects != lv.CheckedObjects;
  // A walk changes nothing about whether the level can still be solved.
  if (!gems_moved) {
    if (!lv.NoSolutionShown) HideNote(g);
    return;
  }
  lv.CheckedObjects = g.s.Objects;
  HideNote(g);
  MarkDeadGems(g);
  g.w.CancelWork();  // a proof of the position before
  lv.ProofFound.reset();
  lv.ProofWanted = true;
  lv.ProofAfter = static_cast<int16_t>(g.s.SecondCount + 1);
}

void AskHint(Game& g) {
  LevelState& lv = g.lv;
  // A position proven lost has no next push, and a proven hint is the best there is: what is
  // shown stays the answer.
  const bool proven = lv.HintShown && lv.HintShown->kind == Hint::Kind::Proven;
  if (lv.HintThinking || lv.NoSolutionShown || proven) return;
  if (g.w.working()) lv.ProofWanted = true;  // a proof under way starts again afterwards
  lv.HintThinking = true;
  // Asked again, it thinks longer; the hint shown stays until a better one is found.
  const HintBudget budget = HintBudgetFor(++lv.HintsAsked);
  ShowNote(
      g, lv.HintsAsked == 1 ? "Thinking... (any key stops)" : "Thinking longer... (any key stops)");
  Game* game = &g;
  const Grid grid = PositionGrid(g.s, lv.PlayerX, lv.PlayerY);
  g.w.StartWork(
      [budget, grid, proven = lv.Proven](const std::atomic<bool>& cancel) {
        return FormatHint(FindHint(grid, cancel, budget, &proven));
      },
      [game, grid](const std::string& text) {
        const std::optional<Hint> hint = ParseHint(text);
        if (!hint) return;
        // Proven once, proven for the level: every position along the line answers at once.
        if (!hint->line.empty()) game->lv.Proven.Add(grid, hint->line);
        game->lv.HintFound = hint;
      });
}

bool StopThinking(Game& g) {
  if (!g.lv.HintThinking) return false;
  g.w.CancelWork();
  g.lv.HintThinking = false;
  if (g.lv.HintShown)
    ShowNote(g, HintNote(*g.lv.HintShown));
  else
    HideNote(g);
  return true;
}

void PutAidsAway(Game& g) {
  EraseHintMarks(g);
  ResetAids(g);
}

void AidsStep(Game& g, bool idle) {
  LevelState& lv = g.lv;
  if (lv.HintFound) {
    lv.HintThinking = false;
    if (SettlesProof(*lv.HintFound)) lv.ProofWanted = false;
    ShowHint(g, *lv.HintFound);
    lv.HintFound.reset();
  }
  if (lv.ProofFound) {
    if (*lv.ProofFound) ShowNoSolution(g);
    lv.ProofFound.reset();
  }
  const bool due = static_cast<int16_t>(g.s.SecondCount - lv.ProofAfter) >= 0;
  if (idle && lv.ProofWanted && due && !g.w.working()) {
    lv.ProofWanted = false;
    Game* game = &g;
    g.w.StartWork(
        [grid = PositionGrid(g.s, lv.PlayerX, lv.PlayerY),
         proven = lv.Proven](const std::atomic<bool>& cancel) -> std::string {
          const bool dead = ProvePosition(grid, cancel, &proven) == SolveStatus::Unsolvable;
          return dead ? kNoSolutionAnswer : kMaySolveAnswer;
        },
        [game](const std::string& text) { game->lv.ProofFound = text == kNoSolutionAnswer; });
  }
}
