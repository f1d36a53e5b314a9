// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/push_graph.h"

#include <algorithm>
#include <functional>

#include "solver/flood.h"

// Gem cells in the order held, then the figure's cell, one byte each; Position sorts the gems, so
// one gem set gives one key.
std::string PushPosition::Key() const {
  std::string key(gems.begin(), gems.end());
  key.push_back(static_cast<char>(figure));
  return key;
}

PushPosition PushPosition::FromKey(const std::string& key) {
  return {{key.begin(), key.end() - 1}, static_cast<uint8_t>(key.back())};
}

PushRoom::PushRoom(const Grid& grid) : grid_(grid), room_(grid, RoomOf(grid)) {
  std::vector<uint8_t> gems;
  for (int c = 0; c < Size(); ++c) {
    if (HasGem(grid.codes[static_cast<size_t>(GridCell(c))]))
      gems.push_back(static_cast<uint8_t>(c));
  }
  // A gem off a target outside the room can never be reached, so Solved is false for every
  // position of this room.
  for (int i = 0; i < grid.cells(); ++i) {
    const uint8_t code = grid.codes[static_cast<size_t>(i)];
    if (RoomCell(i) < 0 && HasGem(code) && !::IsTarget(code)) gem_stuck_off_target_ = true;
  }
  const int figure = PlayerCell(grid);
  start_ = Position(gems, figure < 0 ? 0 : RoomCell(figure));
}

std::bitset<kCells> PushRoom::Walkable(const std::vector<uint8_t>& gems, int figure) const {
  std::bitset<kCells> blocked, reached;
  for (uint8_t g : gems) blocked.set(g);
  std::array<int, kCells + 1> queue;
  queue[0] = figure;
  reached.set(static_cast<size_t>(figure));
  const auto neighbours = [&](int cell) { return room_.next[static_cast<size_t>(cell)]; };
  // Breadth first over the room's neighbour table; each cell joins once and a cell holding a gem
  // never does, while the figure's own cell counts as reached from the start.
  Flood(queue.data(), 1, neighbours, [&](int next, int, int) {
    if (next < 0 || reached[static_cast<size_t>(next)] || blocked[static_cast<size_t>(next)])
      return 0;
    reached.set(static_cast<size_t>(next));
    return 1;
  });
  return reached;
}

PushPosition PushRoom::Position(std::vector<uint8_t> gems, int figure) const {
  // Sorts the gems and stands the figure on the lowest cell she can walk to, so positions
  // differing only by her place in one walkable area share a key: from cell 9 with cell 3
  // reachable she goes on 3.
  std::sort(gems.begin(), gems.end());
  const auto walkable = Walkable(gems, figure);
  PushPosition p;
  p.gems = std::move(gems);
  p.figure = static_cast<uint8_t>(figure);
  for (int c = 0; c < figure; ++c) {
    if (walkable[static_cast<size_t>(c)]) {
      p.figure = static_cast<uint8_t>(c);
      break;
    }
  }
  return p;
}

Grid PushRoom::Board(const PushPosition& p, int figure) const {
  // Cells outside the room keep the grid's codes; inside, target, gem and figure are laid anew,
  // the figure taking precedence.
  Grid board = grid_;
  for (int c = 0; c < Size(); ++c) {
    const bool gem = std::binary_search(p.gems.begin(), p.gems.end(), c);
    uint8_t code = IsTarget(c) ? Cell::Target : Cell::Floor;
    if (gem) code = IsTarget(c) ? Cell::GemOnTarget : Cell::Gem;
    if (c == figure) code = IsTarget(c) ? Cell::PlayerOnTarget : Cell::Player;
    board.codes[static_cast<size_t>(GridCell(c))] = code;
  }
  return board;
}

bool PushRoom::Solved(const PushPosition& p) const {
  if (gem_stuck_off_target_) return false;
  return std::all_of(p.gems.begin(), p.gems.end(), [&](uint8_t g) { return IsTarget(g); });
}

std::vector<PushStep> PushRoom::Pushes(const PushPosition& p) const { return Steps(p, false); }
std::vector<PushStep> PushRoom::Pulls(const PushPosition& p) const { return Steps(p, true); }

std::vector<PushStep> PushRoom::Steps(const PushPosition& p, bool pull) const {
  // Every move first needs the figure to walk to where it stands, so walkable is computed once for
  // all gems.
  const auto walkable = Walkable(p.gems, p.figure);
  auto free = [&](int c) {
    return c >= 0 && !std::binary_search(p.gems.begin(), p.gems.end(), static_cast<uint8_t>(c));
  };
  std::vector<PushStep> steps;
  for (size_t i = 0; i < p.gems.size(); ++i) {
    const int gem = p.gems[i];
    for (int d = 0; d < 4; ++d) {
      // Pushing in direction d: the figure stands behind the gem, the gem moves ahead.
      // Pulling in direction d: the figure stands ahead of the gem and steps on ahead.
      const int stand =
          room_.next[static_cast<size_t>(gem)][static_cast<size_t>(pull ? d : OppositeOf(d))];
      // E.g. d up: a push stands below the gem, moves it up and leaves the figure on its old cell;
      // a pull stands above it, draws it onto that cell and steps one further up.
      if (stand < 0 || !walkable[static_cast<size_t>(stand)]) continue;
      const int to = pull ? stand : room_.next[static_cast<size_t>(gem)][static_cast<size_t>(d)];
      const int figure_after =
          pull ? room_.next[static_cast<size_t>(stand)][static_cast<size_t>(d)] : gem;
      // A push needs the cell ahead of the gem free, a pull the cell beyond the figure; walkable
      // already keeps `stand` off every gem.
      if (pull ? !free(figure_after) : !free(to)) continue;
      std::vector<uint8_t> gems = p.gems;
      gems[i] = static_cast<uint8_t>(to);
      steps.push_back({gem, to, Position(std::move(gems), figure_after)});
    }
  }
  return steps;
}

std::pair<uint32_t, bool> PositionSet::Insert(const std::string& key) {
  // Keeps the table at most half full, doubling and re-slotting every key when one more would pass
  // that.
  if (2 * (Size() + 1) > slots_.size()) {
    slots_.assign(slots_.size() * 2, kEmpty);
    for (uint32_t i = 0; i < Size(); ++i) slots_[Slot(Key(i))] = i;
  }
  uint32_t& slot = slots_[Slot(key)];
  if (slot != kEmpty) return {slot, false};
  // Keys are numbered in insertion order and stored back to back in keys_, key_size_ bytes each.
  slot = static_cast<uint32_t>(Size());
  keys_ += key;
  return {slot, true};
}

std::optional<uint32_t> PositionSet::Find(const std::string& key) const {
  const uint32_t slot = slots_[Slot(key)];
  if (slot == kEmpty) return std::nullopt;
  return slot;
}

std::string PositionSet::Key(uint32_t number) const {
  return keys_.substr(number * key_size_, key_size_);
}

size_t PositionSet::Slot(const std::string& key) const {
  const size_t mask = slots_.size() - 1;
  // Linear probing from the hash; stops at an empty slot or the slot holding an equal key.
  for (size_t slot = std::hash<std::string>{}(key)&mask;; slot = (slot + 1) & mask) {
    const uint32_t at = slots_[slot];
    if (at == kEmpty || keys_.compare(at * key_size_, key_size_, key) == 0) return slot;
  }
}

PushGraph ExplorePushes(const PushRoom& room, uint64_t max_positions) {
  PushGraph graph;
  const PushPosition start = room.Start();
  graph.positions = PositionSet(start.gems.size() + 1);
  graph.positions.Insert(start.Key());
  std::vector<bool> solved;
  // Positions are numbered as found and expanded in that order, so the walk is breadth first;
  // first_edge[i] starts position i's pushes in edge_to.
  for (uint32_t i = 0; i < graph.positions.Size(); ++i) {
    // Past max_positions the graph returns before complete is set and alive is filled; the test
    // runs per expansion, so the count may exceed the cap by one position's pushes.
    if (graph.positions.Size() > max_positions) return graph;
    graph.first_edge.push_back(static_cast<uint32_t>(graph.edge_to.size()));
    const PushPosition p = PushPosition::FromKey(graph.positions.Key(i));
    solved.push_back(room.Solved(p));
    if (solved.back()) continue;
    for (const PushStep& step : room.Pushes(p))
      graph.edge_to.push_back(graph.positions.Insert(step.after.Key()).first);
  }
  graph.first_edge.push_back(static_cast<uint32_t>(graph.edge_to.size()));
  graph.complete = true;

  // Backwards from the solved positions along reversed edges.
  const size_t n = graph.positions.Size();
  std::vector<uint32_t> first_in(n + 1, 0), from(graph.edge_to.size());
  // A counting sort turns the edges around: first_in counts in-edges per position, its prefix sums
  // start each position's list, and fill places every source.
  for (uint32_t to : graph.edge_to) ++first_in[to + 1];
  for (size_t i = 0; i < n; ++i) first_in[i + 1] += first_in[i];
  std::vector<uint32_t> fill(first_in.begin(), first_in.end() - 1);
  for (uint32_t i = 0; i < n; ++i) {
    for (uint32_t e = graph.first_edge[i]; e < graph.first_edge[i + 1]; ++e)
      from[fill[graph.edge_to[e]]++] = i;
  }
  // alive starts at the solved positions and spreads to every position with a push into an alive
  // one, each marked once, so alive means a solved position can still be reached.
  graph.alive = solved;
  std::vector<uint32_t> todo;
  for (uint32_t i = 0; i < n; ++i) {
    if (solved[i]) todo.push_back(i);
  }
  while (!todo.empty()) {
    const uint32_t at = todo.back();
    todo.pop_back();
    for (uint32_t e = first_in[at]; e < first_in[at + 1]; ++e) {
      if (graph.alive[from[e]]) continue;
      graph.alive[from[e]] = true;
      todo.push_back(from[e]);
    }
  }
  return graph;
}

// The share of explored positions from which no solved one is reachable, 0 when alive is empty: 3
// dead of 10 gives 0.3.
double DeadShare(const PushGraph& graph) {
  const auto dead = std::count(graph.alive.begin(), graph.alive.end(), false);
  return graph.alive.empty() ? 0
                             : static_cast<double>(dead) / static_cast<double>(graph.alive.size());
}
