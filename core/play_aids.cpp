#include "core/play_aids.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "core/board_adapter.h"
#include "core/hint_search.h"
#include "core/playfield.h"
#include "graphics/cell_marks.h"
#include "solver/deadlock.h"

namespace {

using CellCorner = std::pair<int, int>;

CellCorner CornerOf(int grid_cell) {
  return {kGridLeft + grid_cell % kColumns * kCellSize,
          kGridTop + grid_cell / kColumns * kCellSize};
}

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
  ShowNote(g, "No solution from here: undo with Return");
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

void ClearHint(Game& g) {
  g.lv.HintMoves.clear();
  for (const CellCorner& cell : std::exchange(g.lv.HintCells, {})) RedrawCell(g, cell);
}

void MarkDeadGems(Game& g) {
  std::vector<CellCorner> dead;
  for (int cell : DeadGems(PositionGrid(g.s, g.lv.PlayerX, g.lv.PlayerY)))
    dead.push_back(CornerOf(cell));
  const std::vector<CellCorner> before = std::exchange(g.lv.DeadGems, dead);
  for (const CellCorner& cell : before)
    if (std::find(dead.begin(), dead.end(), cell) == dead.end()) RedrawCell(g, cell);
  for (const CellCorner& cell : dead) DrawCellMark(g, cell.first, cell.second, CellMark::Dead);
}

// The walk dotted, the gem framed and an arrow where it goes.
void DrawHint(Game& g, const std::string& moves) {
  g.lv.HintMoves = moves;
  int x = g.lv.PlayerX, y = g.lv.PlayerY;
  for (char letter : moves) {
    const DirectionInfo& i = Info(*DirectionOfLetter(letter));
    if (letter >= 'A' && letter <= 'Z') {
      const CellCorner gem{x + i.dx, y + i.dy}, to{x + 2 * i.dx, y + 2 * i.dy};
      DrawCellMark(g, gem.first, gem.second, CellMark::HintGem);
      DrawHintArrow(g, to.first, to.second, *DirectionOfLetter(letter));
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

void ShowHint(Game& g, const Hint& hint) {
  const std::string left = std::to_string(hint.total) + " moves to go";
  switch (hint.kind) {
    case Hint::Kind::Proven:
      DrawHint(g, hint.moves);
      ShowNote(g, "Hint: the best next push, proven; " + left);
      break;
    case Hint::Kind::Unproven:
      DrawHint(g, hint.moves);
      ShowNote(g, "Hint: a way through, not proven the best; " + left);
      break;
    case Hint::Kind::Unsolvable: ShowNoSolution(g); break;
    case Hint::Kind::NotFound: ShowNote(g, "No hint found in time"); break;
    case Hint::Kind::Cancelled: HideNote(g); break;
  }
}

}  // namespace

void ResetAids(Game& g) {
  g.w.CancelWork();
  LevelState& lv = g.lv;
  lv.HintThinking = false;
  lv.HintFound.reset();
  lv.HintMoves.clear();
  lv.HintCells.clear();
  lv.DeadGems.clear();
  lv.CheckedObjects = g.s.Objects;
  lv.ProofWanted = false;
  lv.ProofFound.reset();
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
  // A position proven lost has no next push; one hint shown is the one until the next move.
  if (lv.HintThinking || lv.NoSolutionShown || !lv.HintCells.empty()) return;
  if (g.w.working()) lv.ProofWanted = true;  // a proof under way starts again afterwards
  lv.HintThinking = true;
  ShowNote(g, "Thinking... (any key stops)");
  Game* game = &g;
  g.w.StartWork([game, grid = PositionGrid(g.s, lv.PlayerX, lv.PlayerY)](
                    const std::atomic<bool>& cancel) -> Worker::Delivery {
    const Hint hint = FindHint(grid, cancel);
    return [game, hint] { game->lv.HintFound = hint; };
  });
}

bool StopThinking(Game& g) {
  if (!g.lv.HintThinking) return false;
  g.w.CancelWork();
  g.lv.HintThinking = false;
  HideNote(g);
  return true;
}

void AidsStep(Game& g, bool idle) {
  LevelState& lv = g.lv;
  if (lv.HintFound) {
    lv.HintThinking = false;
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
    g.w.StartWork([game, grid = PositionGrid(g.s, lv.PlayerX, lv.PlayerY)](
                      const std::atomic<bool>& cancel) -> Worker::Delivery {
      const bool dead = ProvenUnsolvable(grid, cancel);
      return [game, dead] { game->lv.ProofFound = dead; };
    });
  }
}
