// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/mouse_moves.h"

#include "core/board_adapter.h"
#include "core/field_view.h"
#include "core/moves.h"
#include "core/playfield.h"
#include "graphics/cell_marks.h"
#include "solver/paths.h"

std::vector<Direction> WalkPath(const Start& s, int fx, int fy, int tx, int ty) {
  if (!InGrid(s, fx, fy) || !InGrid(s, tx, ty)) return {};
  return WalkPath(PositionGrid(s, fx, fy), BoardCell(s, fx, fy), BoardCell(s, tx, ty));
}

std::vector<Direction> PushPath(const Start& s, int px, int py, int gx, int gy, int tx, int ty) {
  if (!InGrid(s, px, py) || !InGrid(s, gx, gy) || !InGrid(s, tx, ty)) return {};
  return PushPath(PositionGrid(s, px, py), BoardCell(s, px, py), BoardCell(s, gx, gy),
                  BoardCell(s, tx, ty));
}

void FieldPressed(Game& g, int x, int y) {
  g.lv.MousePlan.clear();
  g.lv.PressedCell = ViewOf(g.s).CellAt(x, y);
}

void StopMouseWalk(Game& g) { g.lv.MousePlan.clear(); }

namespace {

using CellCorner = std::pair<int, int>;

void Mark(Game& g, std::optional<CellCorner>& cell, CellMark mark) {
  if (cell) DrawCellMark(g, cell->first, cell->second, CellMark::None);
  if (mark == CellMark::None) cell.reset();
  if (cell) DrawCellMark(g, cell->first, cell->second, mark);
}

// What a press on cell (x, y) asks of the figure; it may choose a gem or drop the one chosen.
std::vector<Direction> PlanFor(Game& g, int x, int y) {
  LevelState& lv = g.lv;
  const Start& s = g.s;
  const std::optional<CellCorner> chosen = lv.ChosenGem;
  Mark(g, lv.RefusedCell, CellMark::None);
  if (chosen && ObjectAt(s, x, y) != Cell::Gem) {
    std::vector<Direction> path =
        PushPath(s, lv.PlayerX, lv.PlayerY, chosen->first, chosen->second, x, y);
    const int index = CellIndex(s, x, y);
    const bool on_grid = index >= kFirstCell && index <= LastCell(s);
    if (path.empty() && on_grid) {        // refused: still chosen, for another try
      lv.RefusedCell = CellCorner{x, y};  // shown until the next press
      Mark(g, lv.RefusedCell, CellMark::Refused);
      return {};
    }
    Mark(g, lv.ChosenGem, CellMark::None);
    return path;
  }
  Mark(g, lv.ChosenGem, CellMark::None);
  if (ObjectAt(s, x, y) != Cell::Gem) return WalkPath(s, lv.PlayerX, lv.PlayerY, x, y);
  for (Direction d : kTryOrder) {
    const DirectionInfo& i = Info(d);
    if (lv.PlayerX + i.dx == x && lv.PlayerY + i.dy == y &&
        FindMove(s, lv.PlayerX, lv.PlayerY, d) == MoveKind::Push)
      return {d};
  }
  if (chosen != CellCorner{x, y}) {  // a second press on the chosen gem lets it go
    lv.ChosenGem = CellCorner{x, y};
    Mark(g, lv.ChosenGem, CellMark::Chosen);
  }
  return {};
}

}  // namespace

bool MouseStep(Game& g) {
  LevelState& lv = g.lv;
  // A gem pushed away by key takes its mark with it: the cell it left was drawn again.
  if (lv.ChosenGem && ObjectAt(g.s, lv.ChosenGem->first, lv.ChosenGem->second) != Cell::Gem)
    lv.ChosenGem.reset();
  if (lv.PressedCell) {
    const auto [x, y] = *lv.PressedCell;
    lv.PressedCell.reset();
    const std::vector<Direction> plan = PlanFor(g, x, y);
    lv.MousePlan.assign(plan.begin(), plan.end());
  }
  if (lv.MousePlan.empty()) return false;
  const Direction d = lv.MousePlan.front();
  lv.MousePlan.pop_front();
  if (TryMove(g, d)) return true;
  lv.MousePlan.clear();
  return false;
}
