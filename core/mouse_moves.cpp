#include "core/mouse_moves.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <queue>

#include "core/moves.h"
#include "core/playfield.h"
#include "graphics/cell_marks.h"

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

namespace {

bool InGrid(int x, int y) {
  return x >= kGridLeft && x <= kGridRight && y >= kGridTop && y <= kGridBottom;
}

}  // namespace

std::vector<Direction> PushPath(const Start& s, int px, int py, int gx, int gy, int tx, int ty) {
  if (!InGrid(px, py) || !InGrid(gx, gy) || !InGrid(tx, ty) || (gx == tx && gy == ty)) return {};
  // A cell the figure or the gem may enter: the gem being moved has left its first cell.
  const auto open = [&](int x, int y) {
    if (!InGrid(x, y)) return false;
    const int code = ObjectAt(s, x, y);
    return code != Cell::Wall && (code != Cell::Gem || (x == gx && y == gy));
  };
  if (!open(tx, ty)) return {};
  // Dijkstra over (gem cell, figure cell); a push outweighs any number of steps.
  constexpr int64_t kPush = 1'000'000;
  constexpr int kCellIndices = kLastCell + 1;
  const auto state = [](int gem, int player) { return gem * kCellIndices + player; };
  std::vector<int64_t> cost(static_cast<size_t>(kCellIndices) * kCellIndices, INT64_MAX);
  std::vector<int> came_from(cost.size(), -1);
  std::vector<Direction> came_by(cost.size(), Direction::Down);
  using Entry = std::pair<int64_t, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  const int start = state(CellIndex(gx, gy), CellIndex(px, py));
  cost[static_cast<size_t>(start)] = 0;
  queue.emplace(0, start);
  std::vector<std::pair<int, int>> cell_of(kCellIndices);  // the corner of each cell, by its index
  for (int y = kGridTop; y <= kGridBottom; y += kCellSize)
    for (int x = kGridLeft; x <= kGridRight; x += kCellSize)
      cell_of[static_cast<size_t>(CellIndex(x, y))] = {x, y};
  int goal = -1;
  while (!queue.empty()) {
    const auto [c, at] = queue.top();
    queue.pop();
    if (c != cost[static_cast<size_t>(at)]) continue;
    const auto [gem_x, gem_y] = cell_of[static_cast<size_t>(at / kCellIndices)];
    const auto [fig_x, fig_y] = cell_of[static_cast<size_t>(at % kCellIndices)];
    if (gem_x == tx && gem_y == ty) {
      goal = at;
      break;
    }
    for (Direction d : kDirectionOrder) {
      const int nx = fig_x + Info(d).dx, ny = fig_y + Info(d).dy;
      int next = -1;
      int64_t step = 1;
      if (nx == gem_x && ny == gem_y) {
        const int bx = gem_x + Info(d).dx, by = gem_y + Info(d).dy;
        if (!open(bx, by)) continue;
        next = state(CellIndex(bx, by), CellIndex(nx, ny));
        step += kPush;
      } else {
        if (!open(nx, ny)) continue;
        next = state(at / kCellIndices, CellIndex(nx, ny));
      }
      if (c + step >= cost[static_cast<size_t>(next)]) continue;
      cost[static_cast<size_t>(next)] = c + step;
      came_from[static_cast<size_t>(next)] = at;
      came_by[static_cast<size_t>(next)] = d;
      queue.emplace(c + step, next);
    }
  }
  std::vector<Direction> path;
  for (int at = goal; at >= 0 && at != start; at = came_from[static_cast<size_t>(at)])
    path.push_back(came_by[static_cast<size_t>(at)]);
  std::reverse(path.begin(), path.end());
  return path;
}

void FieldPressed(Game& g, int x, int y) {
  g.lv.MousePlan.clear();
  g.lv.PressedCell = {x / kCellSize * kCellSize, y / kCellSize * kCellSize};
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
    const bool on_grid = CellIndex(x, y) >= kFirstCell && CellIndex(x, y) <= kLastCell;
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
  for (Direction d : kDirectionOrder) {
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
