#include "core/mouse_moves.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

#include "core/moves.h"
#include "core/playfield.h"

std::vector<Direction> WalkPath(const Start& s, int fx, int fy, int tx, int ty) {
  if (CellIndex(tx, ty) < kFirstCell || CellIndex(tx, ty) > kLastCell) return {};
  if ((fx == tx && fy == ty) || ObjectAt(s, tx, ty) == Cell::Wall ||
      ObjectAt(s, tx, ty) == Cell::Gem)
    return {};
  // Breadth first from the figure; each cell remembers the step that first reached it.
  std::array<int, kLastCell + 1> came_by{};  // 0: not reached, else 1 + the direction
  std::deque<std::pair<int, int>> frontier{{fx, fy}};
  came_by[static_cast<size_t>(CellIndex(fx, fy))] = -1;
  while (!frontier.empty()) {
    const auto [x, y] = frontier.front();
    frontier.pop_front();
    if (x == tx && y == ty) break;
    for (Direction d : kDirectionOrder) {
      if (FindMove(s, x, y, d) != MoveKind::Walk) continue;
      const int nx = x + Info(d).dx, ny = y + Info(d).dy;
      int& seen = came_by[static_cast<size_t>(CellIndex(nx, ny))];
      if (seen != 0) continue;
      seen = 1 + static_cast<int>(d);
      frontier.emplace_back(nx, ny);
    }
  }
  std::vector<Direction> path;
  int x = tx, y = ty;
  while (!(x == fx && y == fy)) {
    const int by = came_by[static_cast<size_t>(CellIndex(x, y))];
    if (by <= 0) return {};
    const Direction d = static_cast<Direction>(by - 1);
    path.push_back(d);
    x -= Info(d).dx;
    y -= Info(d).dy;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

void FieldPressed(Game& g, int x, int y) {
  g.lv.MousePlan.clear();
  g.lv.PressedCell = {x / kCellSize * kCellSize, y / kCellSize * kCellSize};
}

void StopMouseWalk(Game& g) { g.lv.MousePlan.clear(); }

namespace {

// What a press on cell (x, y) asks of the figure at (px, py).
std::vector<Direction> PlanFor(const Start& s, int px, int py, int x, int y) {
  if (ObjectAt(s, x, y) == Cell::Gem) {
    for (Direction d : kDirectionOrder)
      if (px + Info(d).dx == x && py + Info(d).dy == y && FindMove(s, px, py, d) == MoveKind::Push)
        return {d};
    return {};
  }
  return WalkPath(s, px, py, x, y);
}

}  // namespace

bool MouseStep(Game& g) {
  LevelState& lv = g.lv;
  if (lv.PressedCell) {
    const auto [x, y] = *lv.PressedCell;
    lv.PressedCell.reset();
    const std::vector<Direction> plan = PlanFor(g.s, lv.PlayerX, lv.PlayerY, x, y);
    lv.MousePlan.assign(plan.begin(), plan.end());
  }
  if (lv.MousePlan.empty()) return false;
  const Direction d = lv.MousePlan.front();
  lv.MousePlan.pop_front();
  if (TryMove(g, d)) return true;
  lv.MousePlan.clear();
  return false;
}
