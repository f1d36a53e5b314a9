// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The search's twins: states with the same gems as another, the figure elsewhere.

#include <algorithm>
#include <cstdlib>

#include "solver/flood.h"
#include "solver/search.h"

// Whether a twin (a stored state with the same gems, the figure elsewhere) makes the state
// `key`, reached at `cost`, needless: the figure could walk from the twin's cell to hers and
// arrive no dearer, so every push from here is no dearer from there. occupied_ holds the
// gems; `self` is the state's index when it is stored already.
bool Search::CoveredByTwin(const uint8_t* key, uint32_t cost, uint32_t self) {
  const uint32_t step = kWeight;  // a step of the walk is a move
  uint32_t reach = 0;             // the farthest walk that can matter, in steps
  ++twin_stamp_;
  size_t wanted = 0;
  for (uint32_t t = twins_.Newest(key, states_.Keys()); t != TwinChains::kNone;) {
    const TwinChains::Link& twin = twins_.At(t);
    // The chained cost is never below the twin's own: a twin cheaper by it is cheaper still.
    if (t != self && twin.cost < cost) {
      const uint32_t slack = (cost - twin.cost) / step;
      // No walk between the two cells is shorter than the steps across and down.
      if (slack > 0 && slack >= StraightSteps(key[k_], twin.figure)) {
        reach = std::max(reach, slack);
        twin_stamps_[twin.figure] = twin_stamp_;
        twin_at_[twin.figure] = t;
        ++wanted;
      }
    }
    t = twin.older;
  }
  if (wanted == 0) return false;
  // Outwards from her cell, so that the nearest twins are judged first, each as the walk
  // reaches it.
  const uint8_t figure = key[k_];
  twin_queue_[0] = figure;
  twin_walked_[figure] = twin_stamp_;
  bool covered = false, judged = false;
  uint32_t steps_here = 0;  // of the cell the walk goes on from
  Flood(
      twin_queue_.data(), 1, [&](int cell) { return room_.next[static_cast<size_t>(cell)]; },
      [&](int next, int, int) {
        if (next < 0 || occupied_[static_cast<size_t>(next)] ||
            twin_walked_[static_cast<size_t>(next)] == twin_stamp_)
          return 0;
        twin_walked_[static_cast<size_t>(next)] = twin_stamp_;
        if (judged || twin_stamps_[static_cast<size_t>(next)] != twin_stamp_) return 1;
        const uint32_t twin_cost = states_.At(twin_at_[static_cast<size_t>(next)]).cost & ~kClosed;
        covered = twin_cost + (steps_here + 1) * step <= cost;
        judged = covered || --wanted == 0;
        return 1;
      },
      [&](int, int steps) {
        steps_here = static_cast<uint32_t>(steps);
        if (judged) return Flow::Stop;
        return steps_here >= reach ? Flow::Hold : Flow::Spread;
      });
  return covered;
}

uint32_t Search::StraightSteps(int a, int b) const {
  const int from = room_.grid_cell[static_cast<size_t>(a)];
  const int to = room_.grid_cell[static_cast<size_t>(b)];
  const int columns = room_.columns;
  return static_cast<uint32_t>(std::abs(from % columns - to % columns) +
                               std::abs(from / columns - to / columns));
}
