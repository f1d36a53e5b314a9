// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The room as the solver's search sees it: its cells, and the tables its estimates read, worked
// out once per search.

#include <array>
#include <cstdint>
#include <vector>

#include "solver/grid.h"
#include "solver/room.h"

struct SearchRoom : Room {
  using Room::Room;

  // [c * n + p]: with a gem on c and no other gem, the side of c (0-3, the first in the order
  // of Neighbour) whose area holds p; 255 for p == c.
  std::vector<uint8_t> side_area;
  // [(t * n + c) * 16 + sides]: fewest pushes taking a gem on c to target t on an otherwise
  // empty room, for a player who can reach the sides of c in the 4-bit mask `sides`.
  std::vector<uint16_t> push_distance;
  std::vector<bool> dead;  // no target can ever be reached from here
  // [c * 4 + s]: fewest moves, pushes and the steps between them, taking a gem on c to the
  // nearest target on a room without other gems, for a player standing on side s of it.
  std::vector<uint16_t> gem_moves;
  // [(c * 4 + s) * n + p]: steps between p and side s of c, with c taken as a wall.
  std::vector<uint16_t> side_steps;

  int StepsToSide(int gem, int side, int player) const {
    return side_steps[(static_cast<size_t>(gem) * 4 + static_cast<size_t>(side)) *
                          static_cast<size_t>(n) +
                      static_cast<size_t>(player)];
  }

  uint8_t Area(int gem, int cell) const {
    return side_area[static_cast<size_t>(gem) * static_cast<size_t>(n) + static_cast<size_t>(cell)];
  }
  // The sides of a gem on `gem` that a player on `player` can walk to with only that gem in
  // the way.
  int ReachableSides(int gem, int player) const {
    const uint8_t area = Area(gem, player);
    int mask = 0;
    for (int s = 0; s < 4; ++s) {
      const int side = next[static_cast<size_t>(gem)][static_cast<size_t>(s)];
      if (side >= 0 && Area(gem, side) == area) mask |= 1 << s;
    }
    return mask;
  }
  int PushDistance(size_t target_index, int gem, int sides) const {
    const uint16_t d =
        push_distance[(target_index * static_cast<size_t>(n) + static_cast<size_t>(gem)) * 16 +
                      static_cast<size_t>(sides)];
    return d == kNoWay ? kFar : d;
  }
};

SearchRoom MakeRoom(const Grid& grid, const std::vector<bool>& inside);
