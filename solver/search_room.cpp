// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/search_room.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

#include "solver/flood.h"

namespace {

// The areas around each cell taken as a wall.
void FindSideAreas(SearchRoom& room) {
  const size_t n = static_cast<size_t>(room.n);
  std::vector<int> queue(n + 1);
  room.side_area.assign(n * n, 255);
  const auto neighbours = [&](int cell) { return room.next[static_cast<size_t>(cell)]; };
  for (int c = 0; c < room.n; ++c) {
    uint8_t* area = room.side_area.data() + static_cast<size_t>(c) * n;
    for (int s = 0; s < 4; ++s) {
      const int start = room.next[static_cast<size_t>(c)][static_cast<size_t>(s)];
      if (start < 0 || area[start] != 255) continue;
      area[start] = static_cast<uint8_t>(s);
      queue[0] = start;
      Flood(queue.data(), 1, neighbours, [&](int next, int, int) {
        if (next < 0 || next == c || area[next] != 255) return 0;
        area[next] = static_cast<uint8_t>(s);
        return 1;
      });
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
  std::vector<uint16_t> dist(n * 4);  // [c * 4 + s]
  std::vector<int> queue(n * 4 + 1);
  room.dead.assign(n, true);
  // A gem on `to` with the player on side s came from the cell on that side, pushed by her from
  // beyond it; before that she may have stood on any side of it in the same area.
  const auto before = [&](int at) {
    std::array<int, 4> earlier = {-1, -1, -1, -1};
    const int to = at / 4, s = at % 4;
    const int from = room.next[static_cast<size_t>(to)][static_cast<size_t>(s)];
    const int stood = room.next[static_cast<size_t>(from)][static_cast<size_t>(s)];
    if (stood < 0) return earlier;
    for (int s2 = 0; s2 < 4; ++s2) {
      const int side = room.next[static_cast<size_t>(from)][static_cast<size_t>(s2)];
      if (side >= 0 && room.Area(from, side) == room.Area(from, stood))
        earlier[static_cast<size_t>(s2)] = from * 4 + s2;
    }
    return earlier;
  };
  const auto join = [&](int earlier, int at, int) {
    if (earlier < 0 || dist[static_cast<size_t>(earlier)] != kNoWay) return 0;
    dist[static_cast<size_t>(earlier)] = static_cast<uint16_t>(dist[static_cast<size_t>(at)] + 1);
    return 1;
  };
  for (size_t t = 0; t < targets; ++t) {
    std::fill(dist.begin(), dist.end(), kNoWay);
    size_t starts = 0;
    const int goal = room.targets[t];
    for (int s = 0; s < 4; ++s) {
      if (room.next[static_cast<size_t>(goal)][static_cast<size_t>(s)] < 0) continue;
      dist[static_cast<size_t>(goal) * 4 + static_cast<size_t>(s)] = 0;
      queue[starts++] = goal * 4 + s;
    }
    Flood(queue.data(), starts, before, join);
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
  std::vector<int> queue(n + 1);
  room.side_steps.assign(n * 4 * n, kNoWay);
  const auto neighbours = [&](int cell) { return room.next[static_cast<size_t>(cell)]; };
  for (int c = 0; c < room.n; ++c) {
    const auto join = [&](int next, int at, int) {
      if (next < 0 || next == c || steps[static_cast<size_t>(next)] >= 0) return 0;
      steps[static_cast<size_t>(next)] = steps[static_cast<size_t>(at)] + 1;
      return 1;
    };
    for (int s = 0; s < 4; ++s) {
      const int from = room.next[static_cast<size_t>(c)][static_cast<size_t>(s)];
      if (from < 0) continue;
      uint16_t* to_side =
          room.side_steps.data() + (static_cast<size_t>(c) * 4 + static_cast<size_t>(s)) * n;
      std::fill(steps.begin(), steps.end(), -1);
      steps[static_cast<size_t>(from)] = 0;
      queue[0] = from;
      Flood(queue.data(), 1, neighbours, join);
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

SearchRoom MakeRoom(const Grid& grid, const std::vector<bool>& inside) {
  SearchRoom room(grid, inside);
  FindSideAreas(room);
  FindPushDistances(room);
  FindGemMoves(FindSideSteps(room), room);
  return room;
}
