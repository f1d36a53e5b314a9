// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/deadlock.h"

#include <array>

#include "solver/flood.h"

namespace {

class Freeze {
 public:
  Freeze(const Grid& grid, const std::vector<bool>& dead)
      : grid_(grid),
        dead_(dead),
        gem_(static_cast<size_t>(grid.cells())),
        asking_(static_cast<size_t>(grid.cells())) {
    for (int i = 0; i < grid.cells(); ++i) gem_[static_cast<size_t>(i)] = HasGem(Code(i));
  }

  // Whether the gem at `cell` can never move without landing on a dead cell. A gem being
  // asked about counts as a wall to the gems it leans on, so that two gems holding each other
  // are found out; that is sound because neither can move first.
  bool Frozen(int cell) {
    const size_t at = static_cast<size_t>(cell);
    asking_[at] = true;
    bool frozen = true;
    for (int axis = 0; axis < 2 && frozen; ++axis) frozen = StuckAlong(cell, 2 * axis);
    asking_[at] = false;
    return frozen;
  }

 private:
  uint8_t Code(int cell) const { return grid_.codes[static_cast<size_t>(cell)]; }

  bool Wall(int cell) const {
    return cell < 0 || IsWall(Code(cell)) || asking_[static_cast<size_t>(cell)];
  }

  bool StuckAlong(int cell, int direction) {
    const int a = Neighbour(grid_, cell, direction);
    const int b = Neighbour(grid_, cell, OppositeOf(direction));
    if (Wall(a) || Wall(b)) return true;
    if (dead_[static_cast<size_t>(a)] && dead_[static_cast<size_t>(b)]) return true;
    for (int side : {a, b})
      if (gem_[static_cast<size_t>(side)] && Frozen(side)) return true;
    return false;
  }

  const Grid& grid_;
  const std::vector<bool>& dead_;
  std::vector<bool> gem_;
  std::vector<bool> asking_;
};

}  // namespace

std::vector<bool> DeadCells(const Grid& grid) {
  // Pulling a gem back from every target finds each cell it could have been pushed from.
  const int cells = grid.cells();
  std::vector<bool> alive(static_cast<size_t>(cells));
  std::vector<int> queue(static_cast<size_t>(cells) + 1);
  size_t targets = 0;
  for (int i = 0; i < cells; ++i) {
    if (!IsTarget(grid.codes[static_cast<size_t>(i)])) continue;
    alive[static_cast<size_t>(i)] = true;
    queue[targets++] = i;
  }
  const auto open = [&](int cell) {
    return cell >= 0 && !IsWall(grid.codes[static_cast<size_t>(cell)]);
  };
  const auto neighbours = [&](int cell) {
    return std::array<int, 4>{Neighbour(grid, cell, 0), Neighbour(grid, cell, 1),
                              Neighbour(grid, cell, 2), Neighbour(grid, cell, 3)};
  };
  // A gem comes from `from` when the figure has room behind it to push it on.
  const auto join = [&](int from, int, int d) {
    const int pusher = from < 0 ? -1 : Neighbour(grid, from, d);
    if (!open(from) || !open(pusher) || alive[static_cast<size_t>(from)]) return 0;
    alive[static_cast<size_t>(from)] = true;
    return 1;
  };
  Flood(queue.data(), targets, neighbours, join);
  std::vector<bool> dead(static_cast<size_t>(cells));
  for (int i = 0; i < cells; ++i)
    dead[static_cast<size_t>(i)] =
        !IsWall(grid.codes[static_cast<size_t>(i)]) && !alive[static_cast<size_t>(i)];
  return dead;
}

std::vector<int> DeadGems(const Grid& grid) {
  const std::vector<bool> dead = DeadCells(grid);
  Freeze freeze(grid, dead);
  std::vector<int> gems;
  for (int i = 0; i < grid.cells(); ++i) {
    const uint8_t code = grid.codes[static_cast<size_t>(i)];
    if (code != Cell::Gem) continue;  // a gem on a target may stay there
    if (dead[static_cast<size_t>(i)] || freeze.Frozen(i)) gems.push_back(i);
  }
  return gems;
}
