#include "tools/levels/solver.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int kFar = 1 << 20;  // no way there
constexpr uint32_t kMoveWeight =
    1024;  // cost = moves * 1024 + pushes: moves first, pushes break ties
constexpr int kOpposite[4] = {1, 0, 3, 2};
constexpr double kMegabyte = 1024.0 * 1024.0;

// The room boiled down to the cells the player can ever stand on, numbered 0..n-1.
struct Room {
  int n = 0;
  std::vector<int> grid_cell;            // compact -> grid index
  std::vector<std::array<int, 4>> next;  // compact neighbours, -1 for a wall
  std::vector<bool> target;
  std::vector<int> targets;
  std::vector<std::vector<int>> push_distance;  // [target][cell]: pushes on an empty room
  std::vector<bool> dead;                       // no target can ever be reached from here
};

Room MakeRoom(const Grid& grid, const std::array<bool, kCells>& inside) {
  Room room;
  std::vector<int> compact(kCells, -1);
  for (int i = 0; i < kCells; ++i) {
    if (!inside[static_cast<size_t>(i)]) continue;
    compact[static_cast<size_t>(i)] = room.n++;
    room.grid_cell.push_back(i);
  }
  room.next.resize(static_cast<size_t>(room.n));
  room.target.resize(static_cast<size_t>(room.n));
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
  // Pulling a gem away from each target finds every cell it could have been pushed from.
  for (int t : room.targets) {
    std::vector<int> dist(static_cast<size_t>(room.n), kFar);
    std::vector<int> queue{t};
    dist[static_cast<size_t>(t)] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
      const int at = queue[head];
      for (int d = 0; d < 4; ++d) {
        const int from = room.next[static_cast<size_t>(at)][static_cast<size_t>(d)];
        if (from < 0) continue;
        const int pusher = room.next[static_cast<size_t>(from)][static_cast<size_t>(d)];
        if (pusher < 0 || dist[static_cast<size_t>(from)] != kFar) continue;
        dist[static_cast<size_t>(from)] = dist[static_cast<size_t>(at)] + 1;
        queue.push_back(from);
      }
    }
    room.push_distance.push_back(std::move(dist));
  }
  room.dead.assign(static_cast<size_t>(room.n), true);
  for (const auto& dist : room.push_distance) {
    for (int c = 0; c < room.n; ++c) {
      if (dist[static_cast<size_t>(c)] < kFar) room.dead[static_cast<size_t>(c)] = false;
    }
  }
  return room;
}

// Cheapest assignment of gems to distinct targets by push distance (Hungarian method), or kFar
// when some gem can reach no free target. Fixed arrays: it runs for every new state.
class Matching {
 public:
  static constexpr int kMax = kCells + 1;

  explicit Matching(const Room& room) : room_(room) {}

  int Cost(const uint8_t* gems, int k) {
    const int m = static_cast<int>(room_.targets.size());
    auto cost = [&](int i, int j) {
      return room_.push_distance[static_cast<size_t>(j - 1)][gems[i - 1]];
    };
    std::fill(u_, u_ + k + 1, 0);
    std::fill(v_, v_ + m + 1, 0);
    std::fill(match_, match_ + m + 1, 0);
    for (int i = 1; i <= k; ++i) {
      match_[0] = i;
      int j0 = 0;
      std::fill(minv_, minv_ + m + 1, std::numeric_limits<int>::max());
      std::fill(used_, used_ + m + 1, false);
      do {
        used_[j0] = true;
        const int i0 = match_[j0];
        int delta = std::numeric_limits<int>::max(), j1 = 0;
        for (int j = 1; j <= m; ++j) {
          if (used_[j]) continue;
          const int cur = cost(i0, j) - u_[i0] - v_[j];
          if (cur < minv_[j]) {
            minv_[j] = cur;
            way_[j] = j0;
          }
          if (minv_[j] < delta) {
            delta = minv_[j];
            j1 = j;
          }
        }
        for (int j = 0; j <= m; ++j) {
          if (used_[j]) {
            u_[match_[j]] += delta;
            v_[j] -= delta;
          } else {
            minv_[j] -= delta;
          }
        }
        j0 = j1;
      } while (match_[j0] != 0);
      do {
        const int j1 = way_[j0];
        match_[j0] = match_[j1];
        j0 = j1;
      } while (j0 != 0);
    }
    int total = 0;
    for (int j = 1; j <= m; ++j) {
      if (match_[j] != 0) total += cost(match_[j], j);
    }
    return std::min(total, kFar);
  }

 private:
  const Room& room_;
  int u_[kMax], v_[kMax], match_[kMax], way_[kMax], minv_[kMax];
  bool used_[kMax];
};

struct Node {
  uint32_t parent;
  uint32_t cost;        // moves * kMoveWeight + pushes
  uint8_t pushed_from;  // cell of the gem before the push that made this state
  uint8_t direction;
  bool closed;
};

struct OpenEntry {
  uint32_t f, g, node;
  bool operator<(const OpenEntry& o) const {
    // std::priority_queue pops the greatest: lowest f first, then the deepest.
    return f != o.f ? f > o.f : g < o.g;
  }
};

class Search {
 public:
  Search(const Room& room, int gem_count, const SolveLimits& limits)
      : room_(room),
        k_(gem_count),
        stride_(static_cast<size_t>(gem_count) + 1),
        limits_(limits),
        matching_(room),
        occupied_(static_cast<size_t>(room.n)),
        dist_(static_cast<size_t>(room.n)),
        steps_(static_cast<size_t>(room.n)),
        seen_(static_cast<size_t>(room.n)) {
    table_.assign(1 << 16, 0);
  }

  // The estimate for the start; kFar when the start is already lost.
  Bound StartBound(const std::vector<uint8_t>& gems, uint8_t player) {
    for (uint8_t gem : gems) occupied_[gem] = 1;
    const Bound h = Estimate(gems.data(), player);
    for (uint8_t gem : gems) occupied_[gem] = 0;
    return h;
  }

  SolveResult Run(std::vector<uint8_t> start_gems, uint8_t player) {
    const auto began = std::chrono::steady_clock::now();
    SolveResult result;
    std::sort(start_gems.begin(), start_gems.end());
    start_player_ = player;
    for (uint8_t gem : start_gems) occupied_[gem] = 1;
    std::vector<uint8_t> key(start_gems);
    key.push_back(PlayerKey(player));
    for (uint8_t gem : start_gems) occupied_[gem] = 0;
    for (int i = 0; i < k_; ++i) occupied_[key[static_cast<size_t>(i)]] = 1;
    bool frozen_off_target = false;
    for (int i = 0; i < k_; ++i) Frozen(key[static_cast<size_t>(i)], frozen_off_target);
    const Bound h = Estimate(key.data(), player);
    for (int i = 0; i < k_; ++i) occupied_[key[static_cast<size_t>(i)]] = 0;
    if (frozen_off_target || h.moves >= kFar) return Finish(result, SolveStatus::Unsolvable, began);
    const uint32_t first = Insert(key.data(), Node{0, 0, 0, 0, false});
    Push({Priority(0, h), 0, first});

    std::vector<uint8_t> child(stride_);
    while (!open_.empty()) {
      std::pop_heap(open_.begin(), open_.end());
      const OpenEntry entry = open_.back();
      open_.pop_back();
      Node& node = nodes_[entry.node];
      if (node.closed || node.cost != entry.g) continue;
      node.closed = true;
      const uint8_t* state = Key(entry.node);
      if (Solved(state)) {
        Reconstruct(entry.node, result);
        result.optimal = limits_.optimal;
        return Finish(result, SolveStatus::Solved, began);
      }
      if (++result.expanded % 4096 == 0) {
        if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed))
          return Finish(result, SolveStatus::Cancelled, began);
        if (Elapsed(began) > limits_.seconds) return Finish(result, SolveStatus::OutOfTime, began);
      }
      if (nodes_.size() >= limits_.max_states ||
          static_cast<double>(BytesHeld()) > limits_.max_megabytes * kMegabyte)
        return Finish(result, SolveStatus::OutOfMemory, began);
      Expand(entry.node, child);
    }
    return Finish(result, SolveStatus::Unsolvable, began);
  }

 private:
  uint32_t Priority(uint32_t cost, Bound left) const {
    const uint32_t estimate =
        static_cast<uint32_t>(left.moves) * kMoveWeight + static_cast<uint32_t>(left.pushes);
    return limits_.optimal ? cost + estimate : estimate;
  }

  void Push(const OpenEntry& entry) {
    open_.push_back(entry);
    std::push_heap(open_.begin(), open_.end());
  }

  // Containers only grow, so this is also the peak.
  size_t BytesHeld() const {
    return keys_.capacity() + nodes_.capacity() * sizeof(Node) +
           table_.capacity() * sizeof(uint32_t) + open_.capacity() * sizeof(OpenEntry);
  }

  static double Elapsed(std::chrono::steady_clock::time_point began) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  }

  SolveResult& Finish(SolveResult& r, SolveStatus status,
                      std::chrono::steady_clock::time_point began) {
    r.status = status;
    r.stored = nodes_.size();
    r.megabytes = static_cast<double>(BytesHeld()) / kMegabyte;
    r.seconds = Elapsed(began);
    return r;
  }

  const uint8_t* Key(uint32_t node) const { return keys_.data() + node * stride_; }

  bool Solved(const uint8_t* state) const {
    for (int i = 0; i < k_; ++i) {
      if (!room_.target[state[i]]) return false;
    }
    return true;
  }

  uint64_t Hash(const uint8_t* key) const {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < stride_; ++i) h = (h ^ key[i]) * 1099511628211ull;
    return h ^ (h >> 29);
  }

  // Slot of the key in the table: its node + 1, or 0 where it would go.
  size_t Find(const uint8_t* key) const {
    const size_t mask = table_.size() - 1;
    for (size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
      const uint32_t stored = table_[slot];
      if (stored == 0 || std::equal(key, key + stride_, Key(stored - 1))) return slot;
    }
  }

  uint32_t Insert(const uint8_t* key, const Node& node) {
    if ((nodes_.size() + 1) * 2 > table_.size()) Grow();
    const uint32_t index = static_cast<uint32_t>(nodes_.size());
    keys_.insert(keys_.end(), key, key + stride_);
    nodes_.push_back(node);
    table_[Find(key)] = index + 1;
    return index;
  }

  void Grow() {
    std::vector<uint32_t> old(table_.size() * 2, 0);
    table_.swap(old);
    for (uint32_t stored : old) {
      if (stored != 0) table_[Find(Key(stored - 1))] = stored;
    }
  }

  // Steps from the player to every cell, with gems in the way.
  void Walk(uint8_t player) {
    std::fill(dist_.begin(), dist_.end(), kFar);
    queue_.clear();
    queue_.push_back(player);
    dist_[player] = 0;
    for (size_t head = 0; head < queue_.size(); ++head) {
      const int at = queue_[head];
      for (int d = 0; d < 4; ++d) {
        const int next = room_.next[static_cast<size_t>(at)][static_cast<size_t>(d)];
        if (next < 0 || occupied_[static_cast<size_t>(next)] ||
            dist_[static_cast<size_t>(next)] != kFar)
          continue;
        dist_[static_cast<size_t>(next)] = dist_[static_cast<size_t>(at)] + 1;
        queue_.push_back(next);
      }
    }
  }

  // The player's part of a state. Counting moves needs the exact cell; whether a level can be
  // solved at all depends only on the area the player can reach, named by its first cell, so
  // states that differ only by where the player stands in it are one.
  uint8_t PlayerKey(uint8_t player) {
    if (limits_.optimal) return player;
    std::fill(seen_.begin(), seen_.end(), false);
    queue_.clear();
    queue_.push_back(player);
    seen_[player] = true;
    int first = player;
    for (size_t head = 0; head < queue_.size(); ++head) {
      const int at = queue_[head];
      first = std::min(first, at);
      for (int next : room_.next[static_cast<size_t>(at)]) {
        if (next < 0 || occupied_[static_cast<size_t>(next)] || seen_[static_cast<size_t>(next)])
          continue;
        seen_[static_cast<size_t>(next)] = true;
        queue_.push_back(next);
      }
    }
    return static_cast<uint8_t>(first);
  }

  // What is left to do, at least, with occupied_ holding the gems: every push the matching
  // needs, each one move, and the walk to wherever the first of them can start.
  Bound Estimate(const uint8_t* gems, int player) {
    const int pushes = matching_.Cost(gems, k_);
    if (pushes == 0) return {0, 0};
    if (pushes >= kFar) return {kFar, kFar};
    const int steps = StepsToAPush(player);
    if (steps >= kFar) return {kFar, kFar};
    return {pushes + steps, pushes};
  }

  // Whether a player standing there can push a gem next to it forward: not into a gem, a wall
  // or a dead cell.
  bool CanPushFrom(int at) const {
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
  // before any search. Its own buffers: Expand still reads dist_ while it asks.
  int StepsToAPush(int player) {
    if (CanPushFrom(player)) return 0;
    std::fill(steps_.begin(), steps_.end(), kFar);
    step_queue_.clear();
    step_queue_.push_back(player);
    steps_[static_cast<size_t>(player)] = 0;
    for (size_t head = 0; head < step_queue_.size(); ++head) {
      const int at = step_queue_[head];
      if (CanPushFrom(at)) return steps_[static_cast<size_t>(at)];
      for (int next : room_.next[static_cast<size_t>(at)]) {
        if (next < 0 || occupied_[static_cast<size_t>(next)] ||
            steps_[static_cast<size_t>(next)] != kFar)
          continue;
        steps_[static_cast<size_t>(next)] = steps_[static_cast<size_t>(at)] + 1;
        step_queue_.push_back(next);
      }
    }
    return kFar;
  }

  bool Blocks(int cell) const { return cell < 0 || occupied_[static_cast<size_t>(cell)] == 2; }

  // A gem that can move along neither axis, and everything it leans on, stays where it is for
  // good; off a target that is the end of the level. `off_target` is set only through gems
  // whose freezing is confirmed all the way up.
  bool Frozen(int cell, bool& off_target) {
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

  void Expand(uint32_t index, std::vector<uint8_t>& child) {
    state_.assign(Key(index), Key(index) + stride_);
    const std::vector<uint8_t>& state = state_;
    const uint32_t cost = nodes_[index].cost;
    for (int i = 0; i < k_; ++i) occupied_[state[static_cast<size_t>(i)]] = 1;
    Walk(state[static_cast<size_t>(k_)]);
    for (int i = 0; i < k_; ++i) {
      const int gem = state[static_cast<size_t>(i)];
      for (int d = 0; d < 4; ++d) {
        const int to = room_.next[static_cast<size_t>(gem)][static_cast<size_t>(d)];
        const int stand = room_.next[static_cast<size_t>(gem)][static_cast<size_t>(kOpposite[d])];
        if (to < 0 || stand < 0 || occupied_[static_cast<size_t>(to)] ||
            room_.dead[static_cast<size_t>(to)])
          continue;
        if (dist_[static_cast<size_t>(stand)] == kFar) continue;
        const uint32_t child_cost =
            cost + static_cast<uint32_t>(dist_[static_cast<size_t>(stand)] + 1) * kMoveWeight + 1;

        std::copy(state.begin(), state.end(), child.begin());
        child[static_cast<size_t>(i)] = static_cast<uint8_t>(to);
        std::sort(child.begin(), child.begin() + k_);
        occupied_[static_cast<size_t>(gem)] = 0;
        occupied_[static_cast<size_t>(to)] = 1;
        child[static_cast<size_t>(k_)] = PlayerKey(static_cast<uint8_t>(gem));
        occupied_[static_cast<size_t>(to)] = 0;
        occupied_[static_cast<size_t>(gem)] = 1;

        const size_t slot = Find(child.data());
        const uint32_t known = table_[slot];
        if (known != 0 && (!limits_.optimal || nodes_[known - 1].cost <= child_cost)) continue;

        occupied_[static_cast<size_t>(gem)] = 0;
        occupied_[static_cast<size_t>(to)] = 1;
        bool off_target = false;
        const bool stuck = Frozen(to, off_target) && off_target;
        const Bound h = stuck ? Bound{kFar, kFar} : Estimate(child.data(), gem);
        occupied_[static_cast<size_t>(to)] = 0;
        occupied_[static_cast<size_t>(gem)] = 1;
        if (h.moves >= kFar) continue;

        const Node node{index, child_cost, static_cast<uint8_t>(gem), static_cast<uint8_t>(d),
                        false};
        uint32_t target;
        if (known != 0) {
          target = known - 1;
          nodes_[target] = node;
        } else {
          target = Insert(child.data(), node);
        }
        Push({Priority(child_cost, h), child_cost, target});
      }
    }
    for (int i = 0; i < k_; ++i) occupied_[state[static_cast<size_t>(i)]] = 0;
  }

  // Walks to each push by a shortest path and spells out the whole solution.
  void Reconstruct(uint32_t goal, SolveResult& result) {
    std::vector<uint32_t> chain;
    for (uint32_t at = goal; at != 0; at = nodes_[at].parent) chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    uint32_t previous = 0;
    for (uint32_t at : chain) {
      const uint8_t* state = Key(previous);
      const Node& node = nodes_[at];
      for (int i = 0; i < k_; ++i) occupied_[state[i]] = 1;
      const int stand =
          room_.next[node.pushed_from][static_cast<size_t>(kOpposite[node.direction])];
      const int from = previous == 0 ? start_player_ : nodes_[previous].pushed_from;
      result.solution += WalkPath(from, stand);
      result.solution += kPushLetters[node.direction];
      for (int i = 0; i < k_; ++i) occupied_[state[i]] = 0;
      previous = at;
    }
    result.moves = static_cast<int>(result.solution.size());
    result.pushes = static_cast<int>(std::count_if(result.solution.begin(), result.solution.end(),
                                                   [](char c) { return c >= 'A' && c <= 'Z'; }));
  }

  std::string WalkPath(int from, int to) {
    Walk(static_cast<uint8_t>(from));
    std::string path;
    for (int at = to; at != from;) {
      for (int d = 0; d < 4; ++d) {
        const int back = room_.next[static_cast<size_t>(at)][static_cast<size_t>(d)];
        if (back >= 0 && dist_[static_cast<size_t>(back)] == dist_[static_cast<size_t>(at)] - 1) {
          path += kWalkLetters[kOpposite[d]];
          at = back;
          break;
        }
      }
    }
    std::reverse(path.begin(), path.end());
    return path;
  }

  const Room& room_;
  const int k_;
  const size_t stride_;
  const SolveLimits limits_;
  Matching matching_;
  std::vector<uint8_t> occupied_;  // 1 a gem, 2 a gem taken as a wall by the freeze test
  std::vector<int> dist_;
  std::vector<int> queue_;
  std::vector<int> steps_;
  std::vector<int> step_queue_;
  std::vector<bool> seen_;
  uint8_t start_player_ = 0;
  std::vector<uint8_t> state_;  // the state being expanded; keys_ may move meanwhile
  std::vector<uint8_t> keys_;   // sorted gem cells and the player's cell, stride_ bytes a state
  std::vector<Node> nodes_;
  std::vector<uint32_t> table_;
  std::vector<OpenEntry> open_;  // a heap
};

// The room with the gems and the player in its cells; nothing when some gem can never be
// placed.
struct Puzzle {
  Room room;
  std::vector<uint8_t> gems;
  uint8_t player = 0;
};

std::optional<Puzzle> PuzzleOf(const Grid& grid) {
  const int player = PlayerCell(grid);
  if (player < 0) return std::nullopt;
  const auto inside = RoomOf(grid);
  Puzzle puzzle{MakeRoom(grid, inside), {}, 0};
  const Room& room = puzzle.room;
  std::vector<int> compact(kCells, -1);
  for (int c = 0; c < room.n; ++c)
    compact[static_cast<size_t>(room.grid_cell[static_cast<size_t>(c)])] = c;
  for (int i = 0; i < kCells; ++i) {
    const uint8_t code = grid.codes[static_cast<size_t>(i)];
    if (!HasGem(code)) continue;
    // A gem the player can never reach counts only if it already stands on a target.
    if (!inside[static_cast<size_t>(i)]) {
      if (code != Cell::GemOnTarget) return std::nullopt;
      continue;
    }
    puzzle.gems.push_back(static_cast<uint8_t>(compact[static_cast<size_t>(i)]));
  }
  if (puzzle.gems.size() > room.targets.size()) return std::nullopt;
  puzzle.player = static_cast<uint8_t>(compact[static_cast<size_t>(player)]);
  return puzzle;
}

}  // namespace

const char* StatusName(SolveStatus status) {
  switch (status) {
    case SolveStatus::Solved: return "solved";
    case SolveStatus::Unsolvable: return "unsolvable";
    case SolveStatus::OutOfTime: return "out of time";
    case SolveStatus::OutOfMemory: return "out of memory";
    case SolveStatus::Cancelled: return "cancelled";
  }
  return "?";
}

const char* Verdict(const SolveResult& result) {
  switch (result.status) {
    case SolveStatus::Solved:
      return result.optimal ? "optimal (proven)" : "solved (not proven optimal)";
    case SolveStatus::Unsolvable: return "unsolvable (proven)";
    case SolveStatus::OutOfTime:
    case SolveStatus::OutOfMemory: return "gave up (time or memory)";
    case SolveStatus::Cancelled: return "cancelled";
  }
  return "?";
}

SolveResult Solve(const Grid& grid, const SolveLimits& limits) {
  const std::optional<Puzzle> puzzle = PuzzleOf(grid);
  if (!puzzle) return {};
  Search search(puzzle->room, static_cast<int>(puzzle->gems.size()), limits);
  return search.Run(puzzle->gems, puzzle->player);
}

Bound LowerBound(const Grid& grid) {
  const std::optional<Puzzle> puzzle = PuzzleOf(grid);
  if (!puzzle) return {kFar, kFar};
  Search search(puzzle->room, static_cast<int>(puzzle->gems.size()), {});
  return search.StartBound(puzzle->gems, puzzle->player);
}
