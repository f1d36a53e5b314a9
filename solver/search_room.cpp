// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/search_room.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace {

void NumberCells(const Grid& grid, const std::array<bool, kCells>& inside, SearchRoom& room) {
  std::vector<int> compact(kCells, -1);
  for (int i = 0; i < kCells; ++i) {
    if (!inside[static_cast<size_t>(i)]) continue;
    compact[static_cast<size_t>(i)] = room.n++;
    room.grid_cell.push_back(i);
  }
  const size_t n = static_cast<size_t>(room.n);
  room.next.resize(n);
  room.target.resize(n);
  for (int c = 0; c < room.n; ++c) {
    const int cell = room.grid_cell[static_cast<size_t>(c)];
    for (int d = 0; d < 4; ++d) {
      const int g = Neighbour(cell, d);
      room.next[static_cast<size_t>(c)][static_cast<size_t>(d)] =
          g < 0 ? -1 : compact[static_cast<size_t>(g)];
    }
    if (IsTarget(grid.codes[static_cast<size_t>(cell)])) {
      room.target[static_cast<size_t>(c)] = true;
      room.targets.push_back(c);
    }
  }
}

// The areas around each cell taken as a wall.
void FindSideAreas(SearchRoom& room) {
  const size_t n = static_cast<size_t>(room.n);
  std::vector<int> queue;
  room.side_area.assign(n * n, 255);
  for (int c = 0; c < room.n; ++c) {
    uint8_t* area = room.side_area.data() + static_cast<size_t>(c) * n;
    for (int s = 0; s < 4; ++s) {
      const int start = room.next[static_cast<size_t>(c)][static_cast<size_t>(s)];
      if (start < 0 || area[start] != 255) continue;
      area[start] = static_cast<uint8_t>(s);
      queue.assign(1, start);
      for (size_t head = 0; head < queue.size(); ++head) {
        for (int next : room.next[static_cast<size_t>(queue[head])]) {
          if (next < 0 || next == c || area[next] != 255) continue;
          area[next] = static_cast<uint8_t>(s);
          queue.push_back(next);
        }
      }
    }
  }
}

// Per target, a breadth-first search backwards over (gem cell, player side): a push by a player
// on side s moves the gem from c to the cell opposite s, and leaves the player on side s of it.
// Before that push the player may have stood on any side of c in the same area.
void FindPushDistances(SearchRoom& room) {
  const size_t n = static_cast<size_t>(room.n);
  const size_t targets = room.targets.size();
  room.push_distance.assign(targets * n * 16, kNoWay);
  std::vector<uint16_t> dist(n * 4);
  std::vector<std::pair<int, int>> todo;
  room.dead.assign(n, true);
  for (size_t t = 0; t < targets; ++t) {
    std::fill(dist.begin(), dist.end(), kNoWay);
    todo.clear();
    const int goal = room.targets[t];
    for (int s = 0; s < 4; ++s) {
      if (room.next[static_cast<size_t>(goal)][static_cast<size_t>(s)] < 0) continue;
      dist[static_cast<size_t>(goal) * 4 + static_cast<size_t>(s)] = 0;
      todo.emplace_back(goal, s);
    }
    for (size_t head = 0; head < todo.size(); ++head) {
      const auto [to, s] = todo[head];
      const uint16_t here = dist[static_cast<size_t>(to) * 4 + static_cast<size_t>(s)];
      const int from = room.next[static_cast<size_t>(to)][static_cast<size_t>(s)];
      const int stood = room.next[static_cast<size_t>(from)][static_cast<size_t>(s)];
      if (stood < 0) continue;
      for (int s2 = 0; s2 < 4; ++s2) {
        const int side = room.next[static_cast<size_t>(from)][static_cast<size_t>(s2)];
        if (side < 0 || room.Area(from, side) != room.Area(from, stood)) continue;
        uint16_t& d = dist[static_cast<size_t>(from) * 4 + static_cast<size_t>(s2)];
        if (d != kNoWay) continue;
        d = static_cast<uint16_t>(here + 1);
        todo.emplace_back(from, s2);
      }
    }
    for (int c = 0; c < room.n; ++c) {
      for (int mask = 1; mask < 16; ++mask) {
        uint16_t best = kNoWay;
        for (int s = 0; s < 4; ++s) {
          if (mask & (1 << s))
            best = std::min(best, dist[static_cast<size_t>(c) * 4 + static_cast<size_t>(s)]);
        }
        room.push_distance[(t * n + static_cast<size_t>(c)) * 16 + static_cast<size_t>(mask)] =
            best;
        if (best != kNoWay) room.dead[static_cast<size_t>(c)] = false;
      }
    }
  }
}

// The steps from every cell to each side of every cell taken as a wall (side_steps), and what
// it returns: [c * 16 + s * 4 + s2], the steps round c from its side s to its side s2.
std::vector<uint16_t> FindSideSteps(SearchRoom& room) {
  const size_t n = static_cast<size_t>(room.n);
  std::vector<uint16_t> round(n * 16, kNoWay);
  std::vector<int> steps(n);
  std::vector<int> queue;
  room.side_steps.assign(n * 4 * n, kNoWay);
  for (int c = 0; c < room.n; ++c) {
    for (int s = 0; s < 4; ++s) {
      const int from = room.next[static_cast<size_t>(c)][static_cast<size_t>(s)];
      if (from < 0) continue;
      uint16_t* to_side =
          room.side_steps.data() + (static_cast<size_t>(c) * 4 + static_cast<size_t>(s)) * n;
      std::fill(steps.begin(), steps.end(), -1);
      steps[static_cast<size_t>(from)] = 0;
      queue.assign(1, from);
      for (size_t head = 0; head < queue.size(); ++head) {
        for (int next : room.next[static_cast<size_t>(queue[head])]) {
          if (next < 0 || next == c || steps[static_cast<size_t>(next)] >= 0) continue;
          steps[static_cast<size_t>(next)] = steps[static_cast<size_t>(queue[head])] + 1;
          queue.push_back(next);
        }
      }
      for (int p = 0; p < room.n; ++p) {
        if (steps[static_cast<size_t>(p)] >= 0)
          to_side[p] = static_cast<uint16_t>(steps[static_cast<size_t>(p)]);
      }
      for (int s2 = 0; s2 < 4; ++s2) {
        const int to = room.next[static_cast<size_t>(c)][static_cast<size_t>(s2)];
        if (to >= 0 && steps[static_cast<size_t>(to)] >= 0)
          round[static_cast<size_t>(c) * 16 + static_cast<size_t>(s) * 4 +
                static_cast<size_t>(s2)] = static_cast<uint16_t>(steps[static_cast<size_t>(to)]);
      }
    }
  }
  return round;
}

// Moves per gem, by Dijkstra backwards from every target at once: before a push from side s2
// that takes the gem from c to c', the player walked round c from whichever side s she stood.
void FindGemMoves(const std::vector<uint16_t>& round, SearchRoom& room) {
  room.gem_moves.assign(static_cast<size_t>(room.n) * 4, kNoWay);
  using Entry = std::pair<int, int>;  // moves, c * 4 + s
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  for (int t : room.targets) {
    for (int s = 0; s < 4; ++s) {
      if (room.next[static_cast<size_t>(t)][static_cast<size_t>(s)] < 0) continue;
      room.gem_moves[static_cast<size_t>(t) * 4 + static_cast<size_t>(s)] = 0;
      frontier.push({0, t * 4 + s});
    }
  }
  while (!frontier.empty()) {
    const auto [moves, at] = frontier.top();
    frontier.pop();
    if (moves != room.gem_moves[static_cast<size_t>(at)]) continue;
    const int to = at / 4, s2 = at % 4;
    const int c = room.next[static_cast<size_t>(to)][static_cast<size_t>(s2)];
    if (room.next[static_cast<size_t>(c)][static_cast<size_t>(s2)] < 0)
      continue;  // no room to push
    for (int s = 0; s < 4; ++s) {
      const uint16_t walk =
          round[static_cast<size_t>(c) * 16 + static_cast<size_t>(s) * 4 + static_cast<size_t>(s2)];
      if (walk == kNoWay) continue;
      const int total = moves + walk + 1;
      uint16_t& best = room.gem_moves[static_cast<size_t>(c) * 4 + static_cast<size_t>(s)];
      if (total >= best) continue;
      best = static_cast<uint16_t>(total);
      frontier.push({total, c * 4 + s});
    }
  }
}

}  // namespace

SearchRoom MakeRoom(const Grid& grid, const std::array<bool, kCells>& inside) {
  SearchRoom room;
  NumberCells(grid, inside, room);
  FindSideAreas(room);
  FindPushDistances(room);
  FindGemMoves(FindSideSteps(room), room);
  return room;
}
