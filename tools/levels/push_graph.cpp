/*
 * Builds a level's push graph: room cells are renumbered compactly, a position is the sorted gem
 * cells plus a normalised figure cell, and pushes or pulls lead between positions. ExplorePushes
 * walks pushes breadth first from the start into compressed edge rows, then floods the reversed
 * edges from solved positions to mark what can still be solved. Equal positions share one Key only
 * because Position normalises each of them.
 */
#include "tools/levels/push_graph.h"

#include <algorithm>

namespace {
constexpr int kOpposite[4] = {1, 0, 3, 2};
}  // namespace

// One byte per gem, then the figure, so a position with n gems has a key of n + 1 bytes.
std::string PushPosition::Key() const {
  std::string key(gems.begin(), gems.end());
  key.push_back(static_cast<char>(figure));
  return key;
}

PushRoom::PushRoom(const Grid& grid) : room_cell_(kCells, -1) {
  const auto room = RoomOf(grid);
  for (int i = 0; i < kCells; ++i) {
    if (!room[static_cast<size_t>(i)]) continue;
    room_cell_[static_cast<size_t>(i)] = Size();
    grid_cell_.push_back(i);
  }
  std::vector<uint8_t> gems;
  for (int c = 0; c < Size(); ++c) {
    const int cell = GridCell(c);
    std::array<int, 4> next{};
    for (int d = 0; d < 4; ++d) {
      const int g = Neighbour(cell, d);
      next[static_cast<size_t>(d)] = g < 0 ? -1 : RoomCell(g);
    }
    next_.push_back(next);
    target_.push_back(::IsTarget(grid.codes[static_cast<size_t>(cell)]));
    if (HasGem(grid.codes[static_cast<size_t>(cell)])) gems.push_back(static_cast<uint8_t>(c));
  }
  for (int i = 0; i < kCells; ++i) {
    const uint8_t code = grid.codes[static_cast<size_t>(i)];
    // Such a gem can never move, so no position of this room counts as solved.
    if (RoomCell(i) < 0 && HasGem(code) && !::IsTarget(code)) gem_stuck_off_target_ = true;
  }
  const int figure = PlayerCell(grid);
  start_ = Position(gems, figure < 0 ? 0 : RoomCell(figure));
}

std::vector<bool> PushRoom::Walkable(const std::vector<uint8_t>& gems, int figure) const {
  std::vector<bool> reached(static_cast<size_t>(Size()), false);
  // Gem cells block the fill, then are cleared, so they are never reported walkable.
  for (uint8_t g : gems) reached[g] = true;  // blocks the fill; cleared below
  std::vector<int> todo{figure};
  reached[static_cast<size_t>(figure)] = true;
  while (!todo.empty()) {
    const int cell = todo.back();
    todo.pop_back();
    for (int next : next_[static_cast<size_t>(cell)]) {
      if (next < 0 || reached[static_cast<size_t>(next)]) continue;
      reached[static_cast<size_t>(next)] = true;
      todo.push_back(next);
    }
  }
  for (uint8_t g : gems) reached[g] = false;
  return reached;
}

PushPosition PushRoom::Position(std::vector<uint8_t> gems, int figure) const {
  std::sort(gems.begin(), gems.end());
  const auto walkable = Walkable(gems, figure);
  const auto first = std::find(walkable.begin(), walkable.end(), true);
  PushPosition p;
  p.gems = std::move(gems);
  // The figure becomes the smallest walkable cell, keeping the given cell only when nothing is
  // walkable.
  p.figure = static_cast<uint8_t>(first == walkable.end() ? figure : first - walkable.begin());
  return p;
}

bool PushRoom::Solved(const PushPosition& p) const {
  if (gem_stuck_off_target_) return false;
  return std::all_of(p.gems.begin(), p.gems.end(), [&](uint8_t g) { return IsTarget(g); });
}

std::vector<PushStep> PushRoom::Pushes(const PushPosition& p) const { return Steps(p, false); }
std::vector<PushStep> PushRoom::Pulls(const PushPosition& p) const { return Steps(p, true); }

std::vector<PushStep> PushRoom::Steps(const PushPosition& p, bool pull) const {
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
          next_[static_cast<size_t>(gem)][static_cast<size_t>(pull ? d : kOpposite[d])];
      // Push in direction 1: the figure must reach the gem's direction-0 neighbour, the gem moves
      // to its direction-1 neighbour and the figure onto the gem's old cell. A pull in direction 1
      // moves the gem onto its direction-1 neighbour and the figure one cell beyond.
      if (stand < 0 || !walkable[static_cast<size_t>(stand)]) continue;
      const int to = pull ? stand : next_[static_cast<size_t>(gem)][static_cast<size_t>(d)];
      const int figure_after =
          pull ? next_[static_cast<size_t>(stand)][static_cast<size_t>(d)] : gem;
      // A push needs the gem's new cell, a pull the figure's new cell, to be in the room and free
      // of gems.
      if (pull ? !free(figure_after) : !free(to)) continue;
      std::vector<uint8_t> gems = p.gems;
      gems[i] = static_cast<uint8_t>(to);
      steps.push_back({gem, to, Position(std::move(gems), figure_after)});
    }
  }
  return steps;
}

PushGraph ExplorePushes(const PushRoom& room, uint64_t max_positions) {
  PushGraph graph;
  // These point at the map's own keys, which unordered_map keeps at fixed addresses through
  // rehashing; the list grows during the loop below, which makes it a breadth-first queue.
  std::vector<const std::string*> keys;  // in the order found, which is the order explored
  auto add = [&](const PushPosition& p) {
    const auto [it, fresh] = graph.index.emplace(p.Key(), static_cast<uint32_t>(keys.size()));
    if (fresh) keys.push_back(&it->first);
    return it->second;
  };
  std::vector<bool> solved;
  add(room.Start());
  for (size_t i = 0; i < keys.size(); ++i) {
    // Over the limit the graph is returned with complete false and alive empty.
    if (keys.size() > max_positions) return graph;
    graph.first_edge.push_back(static_cast<uint32_t>(graph.edge_to.size()));
    const std::string& key = *keys[i];
    PushPosition p{{key.begin(), key.end() - 1}, static_cast<uint8_t>(key.back())};
    solved.push_back(room.Solved(p));
    if (solved.back()) continue;
    for (const PushStep& step : room.Pushes(p)) graph.edge_to.push_back(add(step.after));
  }
  graph.first_edge.push_back(static_cast<uint32_t>(graph.edge_to.size()));
  graph.complete = true;

  // Backwards from the solved positions along reversed edges.
  const size_t n = keys.size();
  std::vector<uint32_t> first_in(n + 1, 0), from(graph.edge_to.size());
  // Counting in-edges into first_in[to + 1] and summing gives each position's start in from: edges
  // 0 to 2 and 1 to 2 over three positions give first_in 0, 0, 0, 2.
  for (uint32_t to : graph.edge_to) ++first_in[to + 1];
  for (size_t i = 0; i < n; ++i) first_in[i + 1] += first_in[i];
  std::vector<uint32_t> fill(first_in.begin(), first_in.end() - 1);
  for (uint32_t i = 0; i < n; ++i) {
    for (uint32_t e = graph.first_edge[i]; e < graph.first_edge[i + 1]; ++e)
      from[fill[graph.edge_to[e]]++] = i;
  }
  // Alive starts as the solved positions and spreads to every position with an edge into an alive
  // one.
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

double DeadShare(const PushGraph& graph) {
  const auto dead = std::count(graph.alive.begin(), graph.alive.end(), false);
  // An incomplete graph has no alive entries and reads as 0.
  return graph.alive.empty() ? 0
                             : static_cast<double>(dead) / static_cast<double>(graph.alive.size());
}
