// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The search's walks of the figure and its estimates of what is left to do.

#include <algorithm>

#include "solver/flood.h"
#include "solver/search.h"

// Breadth first from the player round the gems, walls leading to the cell past the room,
// blocked like a gem.
template <class Visit>
void Search::WalkFrom(int player, std::vector<int>& queue, const Visit& visit) {
  walked_ = occupied_;
  queue.resize(walked_.size());
  uint8_t* walked = walked_.data();
  queue[0] = player;
  walked[player] = 1;
  Flood(
      queue.data(), 1,
      [&](int cell) -> const std::array<uint8_t, 4>& { return links_[static_cast<size_t>(cell)]; },
      [walked](int next, int, int) {
        const int fresh = walked[next] == 0;
        walked[next] = 1;
        return fresh;
      },
      visit);
}

// Steps from the player to every cell, with gems in the way.
void Search::Walk(uint8_t player) {
  std::fill(dist_.begin(), dist_.end(), kFar);
  WalkFrom(player, queue_, [&](int cell, int steps) {
    dist_[static_cast<size_t>(cell)] = steps;
    return Flow::Spread;
  });
}

// Marks the player's area in seen_ (under a fresh stamp) and returns its first cell.
int Search::Reach(uint8_t player) {
  ++stamp_;
  queue_.resize(static_cast<size_t>(room_.n) + 1);
  queue_[0] = player;
  seen_[player] = stamp_;
  int first = player;
  Flood(
      queue_.data(), 1, [&](int cell) { return room_.next[static_cast<size_t>(cell)]; },
      [&](int next, int, int) {
        if (next < 0 || occupied_[static_cast<size_t>(next)] ||
            seen_[static_cast<size_t>(next)] == stamp_)
          return 0;
        seen_[static_cast<size_t>(next)] = stamp_;
        return 1;
      },
      [&](int at, int) {
        first = std::min(first, at);
        if (options_.escape && (*options_.escape)[static_cast<size_t>(at)]) escaped_ = true;
        return Flow::Spread;
      });
  return first;
}

// The player's part of a state. Counting moves needs the exact cell; whether a level can be
// solved at all depends only on the area the player can reach, named by its first cell, so
// states that differ only by where the player stands in it are one.
uint8_t Search::PlayerKey(uint8_t player) {
  if (Exact() && !options_.escape) return player;
  const int first = Reach(player);
  return Exact() ? player : static_cast<uint8_t>(first);
}

// What is left to do, at least, with occupied_ holding the gems: the cheapest matching of
// gems to targets by pushes, where a gem's pushes count from the sides of it the player can
// get to now (with that gem alone in her way: any other gem in it would only make her way
// longer), each push one move; and the walking this implies, the larger of two counts that
// each hold for every solution:
//   - every push and the walk to wherever the first push can start;
//   - for each gem off its target, the moves that gem alone costs: the steps to a cell beside
//     it (she cannot move it before she stands there), then its pushes and, between two of
//     them, the way round it from behind it to the next side (it stands still meanwhile, so
//     her way cannot cross it; other gems could only lengthen it, and any push of theirs on
//     the way is a move too). Every move takes her one cell, so none of this is shorter on
//     the room without the other gems.
Bound Search::Estimate(const uint8_t* gems, int player) {
  const int m = static_cast<int>(room_.targets.size());
  bool all_placed = true;
  for (int i = 0; i < k_; ++i) {
    const int gem = gems[i];
    all_placed = all_placed && room_.target[static_cast<size_t>(gem)];
    const int sides = room_.ReachableSides(gem, player);
    for (int j = 0; j < m; ++j)
      matching_.At(i, j) = room_.PushDistance(static_cast<size_t>(j), gem, sides);
  }
  if (all_placed) return {0, 0};
  return WithWalks(gems, player, matching_.Cost(k_, m));
}

// The same for a child of state_, the one where its gem `moved` went to `to`: the other
// gems' rows are those of state_, since the figure walked from state_'s cell to her new one
// without crossing any gem, so her side of each is the same. The matching of state_'s rows,
// made for its first child judged, serves all of them.
Bound Search::EstimateAfterPush(const uint8_t* gems, int player, int moved, int to) {
  const int m = static_cast<int>(room_.targets.size());
  bool all_placed = true;
  for (int i = 0; i < k_; ++i) all_placed = all_placed && room_.target[gems[i]];
  if (all_placed) return {0, 0};
  if (!base_matched_) {
    for (int i = 0; i < k_; ++i) {
      const int gem = state_[static_cast<size_t>(i)];
      const int sides = room_.ReachableSides(gem, state_[static_cast<size_t>(k_)]);
      for (int j = 0; j < m; ++j)
        matching_.At(i, j) = room_.PushDistance(static_cast<size_t>(j), gem, sides);
    }
    matching_.MatchBase(k_, m);
    base_matched_ = true;
  }
  const int sides = room_.ReachableSides(to, player);
  for (int j = 0; j < m; ++j)
    matching_.MovedAt(j) = room_.PushDistance(static_cast<size_t>(j), to, sides);
  return WithWalks(gems, player, matching_.CostWithMoved(moved, m));
}

// The bound of gems matched to targets by `pushes`, with the walking this implies.
Bound Search::WithWalks(const uint8_t* gems, int player, int pushes) {
  if (pushes >= kFar) return {kFar, kFar};
  const int steps = StepsToAPush(player);
  if (steps >= kFar) return {kFar, kFar};
  int farthest = 0;
  for (int i = 0; i < k_; ++i) {
    const int gem = gems[i];
    if (room_.target[static_cast<size_t>(gem)]) continue;
    // Summed without a test: no real count comes near kNoWay, which both tables hold for a
    // wall's side too, so a sum with no way in it is never the least unless all are.
    int own = kNoWay;
    for (int s = 0; s < 4; ++s) {
      const int after = room_.gem_moves[static_cast<size_t>(gem) * 4 + static_cast<size_t>(s)];
      own = std::min(own, room_.StepsToSide(gem, s, player) + after);
    }
    farthest = std::max(farthest, own < kNoWay ? own : kFar);
  }
  return {std::max(pushes + steps, farthest), pushes};
}

// Whether a player standing there can push a gem next to it forward: not into a gem, a wall
// or a dead cell.
bool Search::CanPushFrom(int at) const {
  for (int d = 0; d < 4; ++d) {
    const int gem = room_.next[static_cast<size_t>(at)][static_cast<size_t>(d)];
    if (gem < 0 || !occupied_[static_cast<size_t>(gem)]) continue;
    const int to = room_.next[static_cast<size_t>(gem)][static_cast<size_t>(d)];
    if (to >= 0 && !occupied_[static_cast<size_t>(to)] && !room_.dead[static_cast<size_t>(to)])
      return true;
  }
  return false;
}

// Steps from the player to the nearest cell it can push from; kFar when no push is possible
// at all. Mostly the player still stands behind the gem it just pushed, so that is tried
// before any search.
int Search::StepsToAPush(int player) {
  if (CanPushFrom(player)) return 0;
  int found = kFar;
  WalkFrom(player, step_queue_, [&](int at, int steps) {
    if (!CanPushFrom(at)) return Flow::Spread;
    found = steps;
    return Flow::Stop;
  });
  return found;
}

// A gem that can move along neither axis, and everything it leans on, stays where it is for
// good; off a target that is the end of the level. `off_target` is set only through gems
// whose freezing is confirmed all the way up. Squares of gems and walls (2 x 2) are the
// commonest case.
bool Search::Frozen(int cell, bool& off_target) {
  occupied_[static_cast<size_t>(cell)] = 2;  // leaning gems see this one as a wall
  bool off = !room_.target[static_cast<size_t>(cell)];
  bool frozen = true;
  for (int axis = 0; axis < 2 && frozen; ++axis) {
    const int a = room_.next[static_cast<size_t>(cell)][static_cast<size_t>(2 * axis)];
    const int b = room_.next[static_cast<size_t>(cell)][static_cast<size_t>(2 * axis + 1)];
    bool stuck = Blocks(a) || Blocks(b) ||
                 (room_.dead[static_cast<size_t>(a)] && room_.dead[static_cast<size_t>(b)]);
    for (int side : {a, b}) {
      bool side_off = false;
      if (!stuck && occupied_[static_cast<size_t>(side)] == 1 && Frozen(side, side_off)) {
        stuck = true;
        off = off || side_off;
      }
    }
    frozen = stuck;
  }
  occupied_[static_cast<size_t>(cell)] = 1;
  if (frozen && off) off_target = true;
  return frozen;
}
