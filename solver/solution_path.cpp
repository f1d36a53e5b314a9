// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solution_path.h"

#include <algorithm>
#include <vector>

#include "solver/directions.h"
#include "solver/flood.h"

namespace {

// A shortest walk from `from` to `to` round the gems in `occupied`, tracing back from `to` by
// the first direction that comes one step nearer.
std::string WalkPath(const Room& room, const std::vector<uint8_t>& occupied, int from, int to) {
  // Every cell starts at kFar, which marks it as not yet reached, so the join below gives each
  // cell a count only once.
  std::vector<int> steps(static_cast<size_t>(room.n), kFar);
  std::vector<int> queue(static_cast<size_t>(room.n) + 1);
  steps[static_cast<size_t>(from)] = 0;
  queue[0] = from;
  Flood(
      queue.data(), 1, [&](int cell) { return room.next[static_cast<size_t>(cell)]; },
      [&](int next, int at, int) {
        // The walk never leaves the room (next < 0) or enters a gem's cell, and a cell that
        // already has a count keeps it.
        if (next < 0 || occupied[static_cast<size_t>(next)] ||
            steps[static_cast<size_t>(next)] != kFar)
          return 0;
        steps[static_cast<size_t>(next)] = steps[static_cast<size_t>(at)] + 1;
        return 1;
      });
  std::string path;
  // The walk back from `to` takes, at each cell, the first neighbour one step nearer to `from`, so
  // the path has exactly steps[to] letters.
  for (int at = to; at != from;) {
    for (int d = 0; d < 4; ++d) {
      const int back = room.next[static_cast<size_t>(at)][static_cast<size_t>(d)];
      if (back >= 0 && steps[static_cast<size_t>(back)] == steps[static_cast<size_t>(at)] - 1) {
        // `back` lies in direction d from `at`, so the player came from it moving the opposite
        // way.
        path += kWalkLetters[OppositeOf(d)];
        at = back;
        break;
      }
    }
  }
  // Letters were collected from `to` back to `from`, so reversing them puts them in walking order.
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

std::string SolutionTo(const StateTable& states, const Room& room, int gem_count, int start_player,
                       uint32_t goal) {
  std::vector<uint32_t> chain;
  // The parent links run from `goal` back to state 0, which is not put in the chain. Reversing
  // gives the pushes in order, and each one is compared with `previous`, starting from state 0.
  for (uint32_t at = goal; at != 0; at = states.At(at).parent) chain.push_back(at);
  std::reverse(chain.begin(), chain.end());
  std::vector<uint8_t> occupied(static_cast<size_t>(room.n));
  std::string solution;
  uint32_t previous = 0;
  int player = start_player;
  for (uint32_t at : chain) {
    const uint8_t* before = states.Key(previous);
    const uint8_t* after = states.Key(at);
    int from = -1, to = -1;
    // Both keys are sorted, so binary_search works. The cell in `before` but not in `after` is
    // where the pushed gem came from, and the cell in `after` but not in `before` is where it
    // went.
    for (int i = 0; i < gem_count; ++i) {
      if (!std::binary_search(after, after + gem_count, before[i])) from = before[i];
      if (!std::binary_search(before, before + gem_count, after[i])) to = after[i];
    }
    int direction = 0;
    while (room.next[static_cast<size_t>(from)][static_cast<size_t>(direction)] != to) ++direction;
    // The parent's gems block the walk, including the gem about to be pushed.
    for (int i = 0; i < gem_count; ++i) occupied[before[i]] = 1;
    // The player must stand on the side of `from` opposite the push.
    const int stand =
        room.next[static_cast<size_t>(from)][static_cast<size_t>(OppositeOf(direction))];
    solution += WalkPath(room, occupied, player, stand);
    solution += kPushLetters[direction];
    // Clearing the cells again leaves `occupied` empty for the next push's gems.
    for (int i = 0; i < gem_count; ++i) occupied[before[i]] = 0;
    // After a push the player stands on the cell the gem left.
    player = from;
    previous = at;
  }
  return solution;
}
