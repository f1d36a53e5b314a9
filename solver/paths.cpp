// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/paths.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <queue>
#include <utility>

std::vector<Direction> WalkPath(const Grid& grid, int from, int to) {
  const uint8_t code = grid.codes[static_cast<size_t>(to)];
  // A target holding a wall or gem can never be stood on, so it yields no walk without a search.
  if (from == to || IsWall(code) || HasGem(code)) return {};
  const std::vector<int> steps = StepsFrom(grid, from, true);
  if (steps[static_cast<size_t>(to)] == kUnreached) return {};
  std::vector<Direction> path;
  // steps holds, for each reached cell, the direction that entered it; stepping back the opposite
  // way leads to `from`, and reversing gives the walk in order.
  for (int at = to; at != from;) {
    const Direction d = kDirections[static_cast<size_t>(steps[static_cast<size_t>(at)])];
    path.push_back(d);
    at = Neighbour(grid, at, OppositeOf(DirectionIndex(d)));
  }
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<Direction> PushPath(const Grid& grid, int from, int gem, int to) {
  if (gem == to) return {};
  // A cell the figure or the gem may enter: the gem being moved has left its first cell.
  const auto open = [&](int cell) {
    if (cell < 0) return false;
    const uint8_t code = grid.codes[static_cast<size_t>(cell)];
    return !IsWall(code) && (!HasGem(code) || cell == gem);
  };
  if (!open(to)) return {};
  // Dijkstra over (gem cell, figure cell); a push outweighs any number of steps.
  constexpr int64_t kPush = 1'000'000;
  const int cells = grid.cells();
  const auto state = [cells](int gem_cell, int figure) { return gem_cell * cells + figure; };
  std::vector<int64_t> cost(static_cast<size_t>(cells) * static_cast<size_t>(cells), INT64_MAX);
  std::vector<int> came_from(cost.size(), -1);
  std::vector<Direction> came_by(cost.size(), Direction::Down);
  using Entry = std::pair<int64_t, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  const int start = state(gem, from);
  cost[static_cast<size_t>(start)] = 0;
  queue.emplace(0, start);
  int goal = -1;
  while (!queue.empty()) {
    const auto [c, at] = queue.top();
    queue.pop();
    // A queue entry superseded by a cheaper one is skipped.
    if (c != cost[static_cast<size_t>(at)]) continue;
    const int gem_at = at / cells, figure = at % cells;
    // The first state popped with the gem on `to` is the cheapest, whatever the figure's cell.
    if (gem_at == to) {
      goal = at;
      break;
    }
    for (Direction d : kTryOrder) {
      const int ahead = Neighbour(grid, figure, d);
      int next = -1;
      int64_t step = 1;
      if (ahead == gem_at) {
        const int beyond = Neighbour(grid, gem_at, d);
        if (!open(beyond)) continue;
        next = state(beyond, ahead);
        step += kPush;
      } else {
        if (!open(ahead)) continue;
        next = state(gem_at, ahead);
      }
      // Only a strictly cheaper cost replaces, so of equal ways the one found first stays.
      if (c + step >= cost[static_cast<size_t>(next)]) continue;
      cost[static_cast<size_t>(next)] = c + step;
      came_from[static_cast<size_t>(next)] = at;
      came_by[static_cast<size_t>(next)] = d;
      queue.emplace(c + step, next);
    }
  }
  std::vector<Direction> path;
  // goal stays -1 when the gem cannot reach `to`, and the path then stays empty.
  for (int at = goal; at >= 0 && at != start; at = came_from[static_cast<size_t>(at)])
    path.push_back(came_by[static_cast<size_t>(at)]);
  std::reverse(path.begin(), path.end());
  return path;
}
