// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "solver/huge_pages.h"
#include "solver/search_room.h"
#include "solver/twin_chains.h"

namespace {

// A cost is one number ordered as the mode orders solutions: the first count times kWeight plus
// the second (moves then pushes, or pushes then moves). The top bit marks a closed state.
constexpr uint32_t kWeight = 1u << 16;
constexpr uint32_t kClosed = 1u << 31;
constexpr uint32_t kDead = kClosed - 1;  // the cost of a state the corral test proved lost
constexpr int kOpposite[4] = {1, 0, 3, 2};
constexpr double kMegabyte = 1024.0 * 1024.0;

// The corral test searches the region's gems alone, at most this many of them and this many
// positions deep; past either it proves nothing and prunes nothing.
constexpr int kCorralMaxGems = 6;
constexpr uint64_t kCorralMaxExpanded = 600;

// No tunnel or goal-room macros (yet): a macro replaces single pushes by a run of them, and
// none was proven here to keep both the fewest moves and the fewest pushes; the any-solution
// search also proves levels unsolvable, so it may not drop pushes it cannot show are needless.

// Cheapest assignment of gems to distinct targets (Hungarian method) for a cost table filled
// by the caller; kFar or more when some gem can reach no free target. Fixed arrays: it runs
// for every new state.
class Matching {
 public:
  static constexpr int kMax = kCells + 1;

  explicit Matching(int targets)
      : m_(static_cast<size_t>(targets)), cost_(static_cast<size_t>(kMax) * m_) {}

  int& At(int gem, int target) {
    return cost_[static_cast<size_t>(gem) * m_ + static_cast<size_t>(target)];
  }

  int Cost(int k, int m) {
    for (int i = 1; i <= k; ++i) rows_[i] = &At(i - 1, 0);
    Clear(m);
    for (int i = 1; i <= k; ++i) Augment(i, m);
    return Total(m);
  }

  // A state's k gems, their rows filled in by the caller, matched once for all its children:
  // each of those moves one gem, whose new row takes the old one's place by one more
  // augmenting path. The m - k targets no gem takes go to rows that cost nothing, so that every
  // target is matched and the potentials stay feasible when a row is taken out.
  void MatchBase(int k, int m) {
    for (int i = 1; i <= m; ++i) rows_[i] = i <= k ? &At(i - 1, 0) : no_costs_;
    Clear(m);
    for (int i = 1; i <= m; ++i) Augment(i, m);
    std::copy(u_, u_ + m + 1, base_u_);
    std::copy(v_, v_ + m + 1, base_v_);
    std::copy(match_, match_ + m + 1, base_match_);
  }

  // The row of the gem that moved, for CostWithMoved.
  int& MovedAt(int target) { return moved_row_[target]; }

  // The cheapest matching of the base's gems with gem `moved` on its new cell.
  int CostWithMoved(int moved, int m) {
    std::copy(base_u_, base_u_ + m + 1, u_);
    std::copy(base_v_, base_v_ + m + 1, v_);
    std::copy(base_match_, base_match_ + m + 1, match_);
    const int row = moved + 1;
    for (int j = 1; j <= m; ++j) {
      if (match_[j] == row) match_[j] = 0;
    }
    u_[row] = 0;  // feasible: every cost is at least 0 and every v_ at most 0
    rows_[row] = moved_row_;
    Augment(row, m);
    const int total = Total(m);
    rows_[row] = &At(moved, 0);
    return total;
  }

 private:
  void Clear(int m) {
    std::fill(u_, u_ + m + 1, 0);
    std::fill(v_, v_ + m + 1, 0);
    std::fill(match_, match_ + m + 1, 0);
  }

  // Rows and targets count from 1 here; target 0 stands for the row being added.
  void Augment(int i, int m) {
    match_[0] = i;
    int j0 = 0;
    std::fill(minv_, minv_ + m + 1, std::numeric_limits<int>::max());
    std::fill(used_, used_ + m + 1, false);
    do {
      used_[j0] = true;
      const int i0 = match_[j0];
      const int* costs = rows_[i0];
      const int u0 = u_[i0];
      int delta = std::numeric_limits<int>::max(), j1 = 0;
      for (int j = 1; j <= m; ++j) {
        if (used_[j]) continue;
        const int cur = costs[j - 1] - u0 - v_[j];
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

  int Total(int m) const {
    int total = 0;
    for (int j = 1; j <= m; ++j) {
      if (match_[j] != 0) total += rows_[match_[j]][j - 1];
    }
    return std::min(total, kFar);
  }

  size_t m_;
  std::vector<int> cost_;  // [gem * targets + target]
  int u_[kMax], v_[kMax], match_[kMax], way_[kMax], minv_[kMax];
  bool used_[kMax];
  // Each row's costs by target, from 0: a gem's row of cost_, moved_row_, or no_costs_ for
  // the rows that only fill the base up to a row per target.
  const int* rows_[kMax];
  int no_costs_[kMax] = {};
  int base_u_[kMax], base_v_[kMax], base_match_[kMax];
  int moved_row_[kMax];
};

// 8 bytes a state. Which gem moved and where is read off the keys of the state and its parent.
struct Node {
  uint32_t parent;
  uint32_t cost;  // in the mode's order; kClosed set once expanded; kDead for a lost state
};

enum class Outcome { Solved, Unsolvable, OutOfTime, OutOfMemory, Cancelled, Escaped };

// The positions right after each push of the proven lines, by search key (sorted gems, then the
// figure's cell), with what the rest of the line costs in the move-optimal order.
struct LineRest {
  uint32_t cost = 0;
  const std::string* solution = nullptr;
  size_t from = 0;  // where the rest begins
};
using LineIndex = std::unordered_map<std::string, LineRest>;

// What a search is for beyond the caller's limits: the corral test runs small searches of its
// own, without corral tests, that stop when the player gets into the region.
struct Options {
  SolveMode mode = SolveMode::MoveOptimal;
  bool corral_test = true;
  uint64_t max_expanded = std::numeric_limits<uint64_t>::max();
  const std::vector<bool>* escape = nullptr;  // cells; reaching one ends the search
  int table_bits = 16;
  const LineIndex* lines = nullptr;  // move-optimal searches only
};

class Search {
 public:
  Search(const SearchRoom& room, int gem_count, const SolveLimits& limits, const Options& options)
      : room_(room),
        k_(gem_count),
        stride_(static_cast<size_t>(gem_count) + 1),
        limits_(limits),
        options_(options),
        matching_(static_cast<int>(room.targets.size())),
        occupied_(static_cast<size_t>(room.n) + 1),
        dist_(static_cast<size_t>(room.n)),
        seen_(static_cast<size_t>(room.n)) {
    table_.assign(size_t{1} << options.table_bits, 0);
    occupied_.back() = 1;
  }

  // The estimate for the start; kFar when the start is already lost.
  Bound StartBound(const std::vector<uint8_t>& gems, uint8_t player) {
    for (uint8_t gem : gems) occupied_[gem] = 1;
    const Bound h = Estimate(gems.data(), player);
    for (uint8_t gem : gems) occupied_[gem] = 0;
    return h;
  }

  Outcome Run(std::vector<uint8_t> start_gems, uint8_t player, SolveResult& result) {
    began_ = std::chrono::steady_clock::now();
    std::sort(start_gems.begin(), start_gems.end());
    start_player_ = player;
    std::vector<uint8_t> key(start_gems);
    for (uint8_t gem : start_gems) occupied_[gem] = 1;
    key.push_back(PlayerKey(player));
    bool frozen_off_target = false;
    for (int i = 0; i < k_; ++i) Frozen(key[static_cast<size_t>(i)], frozen_off_target);
    const Bound h = Estimate(key.data(), player);
    // The start may already hold a region lost as the corral test sees it.
    bool lost = false;
    if (options_.corral_test && !frozen_off_target && h.moves < kFar) {
      for (int i = 0; i < k_ && !lost; ++i)
        lost = CorralLost(key.data(), player, key[static_cast<size_t>(i)]);
      result.pruned += lost;
    }
    for (uint8_t gem : start_gems) occupied_[gem] = 0;
    if (escaped_) return Finish(result, Outcome::Escaped);
    if (frozen_off_target || h.moves >= kFar || lost) return Finish(result, Outcome::Unsolvable);
    const uint32_t first = Insert(key.data(), Node{0, 0});
    if (ComparesTwins()) twins_.Add(first, keys_.data(), 0);
    if (const LineRest* rest = OnLine(key.data())) {  // nothing to search: the line is the best
      upper_ = rest->cost;
      upper_node_ = first;
      upper_rest_ = rest;
      return FinishAlongLine(result);
    }
    Open(Priority(0, h), first);

    std::vector<uint8_t> child(stride_);
    while (!open_.empty()) {
      auto bucket = open_.begin();
      // Every state left costs at least its priority, so none beats the line met.
      if (bucket->first >= upper_) return FinishAlongLine(result);
      const uint32_t index = bucket->second.back();
      bucket->second.pop_back();
      // Mostly the next state out unless a child goes on top of it: its node and key are far
      // in memory and cost nothing to fetch meanwhile.
      if (!bucket->second.empty()) {
        __builtin_prefetch(&nodes_[bucket->second.back()]);
        __builtin_prefetch(Key(bucket->second.back()));
      }
      if (bucket->second.empty()) {
        open_bytes_ -= bucket->second.capacity() * sizeof(uint32_t) + kBucketBytes;
        open_.erase(bucket);
      }
      Node& node = nodes_[index];
      if (node.cost & kClosed) continue;  // reached again more cheaply and expanded then
      node.cost |= kClosed;
      const uint8_t* state = Key(index);
      if (Solved(state)) {
        Reconstruct(index, result);
        return Finish(result, Outcome::Solved);
      }
      if (++result.expanded % 4096 == 0) {
        if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed))
          return Finish(result, Outcome::Cancelled);
        if (Elapsed() > limits_.seconds) return Finish(result, Outcome::OutOfTime);
      }
      if (result.expanded > options_.max_expanded) return Finish(result, Outcome::OutOfMemory);
      if (nodes_.size() >= std::min<uint64_t>(limits_.max_states, kIndexMask - 1) ||
          static_cast<double>(BytesHeld()) > limits_.max_megabytes * kMegabyte)
        return Finish(result, Outcome::OutOfMemory);
      Expand(index, child, result);
      if (escaped_) return Finish(result, Outcome::Escaped);
    }
    if (upper_rest_) return FinishAlongLine(result);
    return Finish(result, Outcome::Unsolvable);
  }

 private:
  static constexpr size_t kBucketBytes = 64;  // a std::map node with its vector

  static std::vector<std::array<uint8_t, 4>> Links(const SearchRoom& room) {
    std::vector<std::array<uint8_t, 4>> links(static_cast<size_t>(room.n));
    for (size_t c = 0; c < links.size(); ++c) {
      for (size_t d = 0; d < 4; ++d)
        links[c][d] = static_cast<uint8_t>(room.next[c][d] < 0 ? room.n : room.next[c][d]);
    }
    return links;
  }

  bool Exact() const { return options_.mode != SolveMode::AnySolution; }

  // Twins are compared in the move-optimal search only: when pushes come first, a cheaper twin
  // is mostly one with fewer pushes anywhere in the figure's area, the walk to find it costs
  // more than the search it spares (measured on the hard boards).
  bool ComparesTwins() const { return options_.mode == SolveMode::MoveOptimal; }

  uint32_t Priority(uint32_t cost, Bound left) const {
    switch (options_.mode) {
      case SolveMode::MoveOptimal:
        return cost + static_cast<uint32_t>(left.moves) * kWeight +
               static_cast<uint32_t>(left.pushes);
      case SolveMode::PushOptimal:
        return cost + static_cast<uint32_t>(left.pushes) * kWeight +
               static_cast<uint32_t>(left.moves);
      case SolveMode::AnySolution: break;
    }
    // Greedy: the pushes still needed, and among equals the newest state (the bucket is a
    // stack), which dives towards a solution.
    return static_cast<uint32_t>(left.pushes);
  }

  // Equal priorities come out newest first: in the last layer of an optimal search that is
  // deepest first, the quickest way to the goal.
  void Open(uint32_t priority, uint32_t index) {
    auto [bucket, added] = open_.try_emplace(priority);
    std::vector<uint32_t>& stack = bucket->second;
    const size_t before = stack.capacity();
    stack.push_back(index);
    open_bytes_ += (stack.capacity() - before) * sizeof(uint32_t) + (added ? kBucketBytes : 0);
    peak_bytes_ = std::max(peak_bytes_, BytesHeld());
  }

  size_t BytesHeld() const {
    return keys_.capacity() + nodes_.capacity() * sizeof(Node) +
           table_.capacity() * sizeof(uint32_t) + twins_.Bytes() + open_bytes_ + corral_bytes_;
  }

  double Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
  }

  Outcome Finish(SolveResult& r, Outcome outcome) {
    r.stored = nodes_.size();
    peak_bytes_ = std::max(peak_bytes_, BytesHeld());
    r.megabytes = static_cast<double>(peak_bytes_) / kMegabyte;
    r.seconds = Elapsed();
    return outcome;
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

  // A table entry: the state's index + 1 in the low bits, and in the top bits a few bits of
  // its hash, which spare most comparisons of keys that only share a slot's neighbourhood.
  static constexpr int kIndexBits = 27;
  static constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

  static uint32_t Fingerprint(uint64_t hash) {
    return static_cast<uint32_t>(hash >> 59) << kIndexBits;
  }

  // Slot of the key in the table: its entry, or 0 where it would go.
  size_t Find(const uint8_t* key) const { return Find(key, Hash(key)); }

  size_t Find(const uint8_t* key, uint64_t hash) const {
    const uint32_t print = Fingerprint(hash);
    const size_t mask = table_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const uint32_t stored = table_[slot];
      if (stored == 0) return slot;
      if ((stored & ~kIndexMask) == print &&
          std::equal(key, key + stride_, Key((stored & kIndexMask) - 1)))
        return slot;
    }
  }

  static uint32_t IndexOf(uint32_t entry) { return (entry & kIndexMask) - 1; }

  uint32_t Insert(const uint8_t* key, const Node& node) { return Insert(key, Hash(key), node); }

  uint32_t Insert(const uint8_t* key, uint64_t hash, const Node& node) {
    if ((nodes_.size() + 1) * 4 > table_.size() * 3) Grow();  // at most three quarters full
    const uint32_t index = static_cast<uint32_t>(nodes_.size());
    keys_.insert(keys_.end(), key, key + stride_);
    nodes_.push_back(node);
    table_[Find(key, hash)] = (index + 1) | Fingerprint(hash);
    return index;
  }

  void Grow() {
    decltype(table_) old(table_.size() * 2, 0);
    table_.swap(old);
    for (uint32_t stored : old) {
      if (stored != 0) table_[Find(Key(IndexOf(stored)))] = stored;
    }
  }

  // Steps from the player to every cell, with gems in the way.
  void Walk(uint8_t player) {
    const size_t end = Flood(player, queue_, queue_steps_, [](int) { return false; });
    std::fill(dist_.begin(), dist_.end(), kFar);
    for (size_t i = 0; i < end; ++i) dist_[static_cast<size_t>(queue_[i])] = queue_steps_[i];
  }

  // Breadth first from the player round the gems, into `queue` with the steps to each cell
  // alongside, until a cell where `stop` holds; how many cells it took in. Without a branch per
  // cell looked at (they were mispredicted half the time): walls lead to the cell past the
  // room, blocked like a gem, and a cell joins the queue by moving its end.
  template <class Stop>
  size_t Flood(int player, std::vector<int>& queue, std::vector<int>& steps, const Stop& stop) {
    walked_ = occupied_;
    queue.resize(walked_.size());
    steps.resize(walked_.size());
    uint8_t* walked = walked_.data();
    int* cells = queue.data();
    int* counts = steps.data();
    cells[0] = player;
    counts[0] = 0;
    walked[player] = 1;
    size_t end = 1;
    for (size_t head = 0; head < end; ++head) {
      if (stop(cells[head])) return head + 1;
      const int further = counts[head] + 1;
      for (const uint8_t next : links_[static_cast<size_t>(cells[head])]) {
        const bool fresh = walked[next] == 0;
        walked[next] = 1;
        cells[end] = next;
        counts[end] = further;
        end += fresh;
      }
    }
    return end;
  }

  // Marks the player's area in seen_ (under a fresh stamp) and returns its first cell.
  int Reach(uint8_t player) {
    ++stamp_;
    queue_.clear();
    queue_.push_back(player);
    seen_[player] = stamp_;
    int first = player;
    for (size_t head = 0; head < queue_.size(); ++head) {
      const int at = queue_[head];
      first = std::min(first, at);
      if (options_.escape && (*options_.escape)[static_cast<size_t>(at)]) escaped_ = true;
      for (int next : room_.next[static_cast<size_t>(at)]) {
        if (next < 0 || occupied_[static_cast<size_t>(next)] ||
            seen_[static_cast<size_t>(next)] == stamp_)
          continue;
        seen_[static_cast<size_t>(next)] = stamp_;
        queue_.push_back(next);
      }
    }
    return first;
  }

  // The player's part of a state. Counting moves needs the exact cell; whether a level can be
  // solved at all depends only on the area the player can reach, named by its first cell, so
  // states that differ only by where the player stands in it are one.
  uint8_t PlayerKey(uint8_t player) {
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
  Bound Estimate(const uint8_t* gems, int player) {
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
  Bound EstimateAfterPush(const uint8_t* gems, int player, int moved, int to) {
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
  Bound WithWalks(const uint8_t* gems, int player, int pushes) {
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
    bool found = false;
    const size_t end = Flood(player, step_queue_, steps_, [&](int at) {
      found = CanPushFrom(at);
      return found;
    });
    return found ? steps_[end - 1] : kFar;
  }

  bool Blocks(int cell) const { return cell < 0 || occupied_[static_cast<size_t>(cell)] == 2; }

  // A gem that can move along neither axis, and everything it leans on, stays where it is for
  // good; off a target that is the end of the level. `off_target` is set only through gems
  // whose freezing is confirmed all the way up. Squares of gems and walls (2 x 2) are the
  // commonest case.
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

 public:
  // The corral test, with occupied_ holding the gems of `gems` (sorted, k_ of them) and the
  // player on `player`, after a push that left a gem on `pushed_to`: a region next to that gem
  // that the player cannot reach. Any solution must bring every gem touching it onto a target
  // while the others only stand in the way. Take the others off the board: if then, searching
  // every position, those gems can neither all reach targets nor let the player into the
  // region, then with the others on the board they cannot either. Sound for any set of gems;
  // the region only picks a set likely to be stuck and ends the small search early, when she
  // gets in (that proves nothing, and prunes nothing).
  bool CorralLost(const uint8_t* gems, int player, int pushed_to) {
    ++corral_stamp_;  // nothing marked by an earlier call counts
    for (int side : room_.next[static_cast<size_t>(pushed_to)]) {
      if (side < 0 || side == player || occupied_[static_cast<size_t>(side)] ||
          corral_[static_cast<size_t>(side)] == corral_stamp_)
        continue;
      // The region: free cells that meet this side. Mostly she is close by (she stands beside
      // the gem too), and the search ends as soon as it finds her: no region.
      ++corral_stamp_;
      const uint32_t mark = corral_stamp_;
      // Branch-free as in Flood; once she is met, the cells marked with her are all hers.
      std::vector<int>& region = corral_queue_;
      region.resize(occupied_.size());
      region[0] = side;
      corral_[static_cast<size_t>(side)] = mark;
      bool meets_her = false;
      size_t end = 1;
      for (size_t head = 0; head < end && !meets_her; ++head) {
        for (const uint8_t next : links_[static_cast<size_t>(region[head])]) {
          // As numbers, not booleans: `&&` would bring the branch back.
          const uint32_t fresh = static_cast<uint32_t>(occupied_[next] == 0) &
                                 static_cast<uint32_t>(corral_[next] != mark);
          corral_[next] = std::max(corral_[next], fresh * mark);  // no mark is above `mark`
          region[end] = next;
          end += fresh;
          meets_her = meets_her || (fresh & static_cast<uint32_t>(next == player)) != 0;
        }
      }
      if (meets_her) continue;
      region.resize(end);
      const uint32_t reached = mark;
      std::vector<uint8_t>& fence = fence_;
      fence.clear();
      bool some_off_target = false;
      for (int i = 0; i < k_; ++i) {
        const int gem = gems[i];
        bool touches = false;
        for (int next : room_.next[static_cast<size_t>(gem)])
          touches = touches || (next >= 0 && corral_[static_cast<size_t>(next)] == reached);
        if (!touches) continue;
        fence.push_back(static_cast<uint8_t>(gem));
        some_off_target = some_off_target || !room_.target[static_cast<size_t>(gem)];
      }
      if (!some_off_target || static_cast<int>(fence.size()) > kCorralMaxGems) continue;
      escape_cells_.assign(static_cast<size_t>(room_.n), false);
      for (int cell : region) escape_cells_[static_cast<size_t>(cell)] = true;
      if (SubsetLost(fence, player)) return true;
    }
    return false;
  }

  // The same for gems given apart from any search.
  bool CorralLostAt(const std::vector<uint8_t>& gems, int player, int pushed_to) {
    for (uint8_t gem : gems) occupied_[gem] = 1;
    const bool lost = CorralLost(gems.data(), player, pushed_to);
    for (uint8_t gem : gems) occupied_[gem] = 0;
    return lost;
  }

  // Each push open from the position, with the bound its child gets in the search, where the
  // matching of the position's gems is made once and each child's moved gem joins it.
  struct PushedBound {
    int from, to;  // the gem's cells
    Bound bound;
  };
  std::vector<PushedBound> BoundsAfterPushes(std::vector<uint8_t> gems, uint8_t player) {
    std::sort(gems.begin(), gems.end());
    state_ = gems;
    state_.push_back(player);
    ListPushes();
    std::vector<PushedBound> bounds;
    std::vector<uint8_t> child(stride_);
    for (const Push& push : pushes_) {
      MoveGem(push.gem, push.to);
      ChildKey(push.i, push.to, push.gem, child.data());
      bounds.push_back(
          {push.gem, push.to, EstimateAfterPush(child.data(), push.gem, push.i, push.to)});
      MoveGem(push.to, push.gem);
    }
    for (uint8_t gem : gems) occupied_[gem] = 0;
    return bounds;
  }

 private:
  // The smallest cell of the area the figure can walk to from `player` with only `gems` in
  // the way. Own buffers: occupied_ holds all the gems meanwhile.
  int FirstCellAmong(const std::vector<uint8_t>& gems, int player) {
    ++area_stamp_;
    for (uint8_t gem : gems) area_seen_[gem] = area_stamp_;
    area_queue_.assign(1, player);
    area_seen_[static_cast<size_t>(player)] = area_stamp_;
    int first = player;
    for (size_t head = 0; head < area_queue_.size(); ++head) {
      const int at = area_queue_[head];
      first = std::min(first, at);
      for (int next : room_.next[static_cast<size_t>(at)]) {
        if (next < 0 || area_seen_[static_cast<size_t>(next)] == area_stamp_) continue;
        area_seen_[static_cast<size_t>(next)] = area_stamp_;
        area_queue_.push_back(next);
      }
    }
    return first;
  }

  bool SubsetLost(const std::vector<uint8_t>& fence, int player) {
    Options sub_options;
    sub_options.mode = SolveMode::AnySolution;
    sub_options.corral_test = false;
    sub_options.max_expanded = kCorralMaxExpanded;
    sub_options.escape = &escape_cells_;
    sub_options.table_bits = 10;
    SolveLimits sub_limits;
    sub_limits.seconds = std::numeric_limits<double>::infinity();
    // The small search's own start key: the gems, sorted, and the first cell of her area
    // among them alone, a byte each, under their count.
    static_assert(kCorralMaxGems + 2 <= 8);
    std::vector<uint8_t>& sorted = fence_sorted_;
    sorted.assign(fence.begin(), fence.end());
    std::sort(sorted.begin(), sorted.end());
    uint64_t cache_key = sorted.size();
    for (uint8_t gem : sorted) cache_key = cache_key << 8 | gem;
    cache_key = cache_key << 8 | static_cast<uint8_t>(FirstCellAmong(fence, player));
    const auto known = corral_cache_.find(cache_key);
    if (known != corral_cache_.end()) return known->second;
    Search sub(room_, static_cast<int>(fence.size()), sub_limits, sub_options);
    SolveResult ignored;
    const bool lost = sub.Run(fence, static_cast<uint8_t>(player), ignored) == Outcome::Unsolvable;
    corral_cache_.emplace(cache_key, lost);
    corral_bytes_ += kCorralCacheEntryBytes;
    return lost;
  }

  bool Free(int cell) const { return cell >= 0 && !occupied_[static_cast<size_t>(cell)]; }

  // Whether a gem just pushed onto `to` can border a region the player cannot reach, with
  // occupied_ holding the new position and dist_ the player's steps before the push: a free
  // cell beside it that she could not reach then, or free cells beside it that do not meet
  // around it (so that the gem may cut her area in two). Otherwise there is no region to test.
  bool MayCloseRegion(int to) const {
    const auto& around = room_.next[static_cast<size_t>(to)];
    for (int side : around) {
      if (Free(side) && dist_[static_cast<size_t>(side)] == kFar) return true;
    }
    // The ring of eight cells around `to`, clockwise from above.
    constexpr int kClockwise[4] = {0, 3, 1, 2};  // up, right, down, left
    int ring[8];
    for (int i = 0; i < 4; ++i) {
      const int d = kClockwise[i], e = kClockwise[(i + 1) % 4];
      const int straight = around[static_cast<size_t>(d)];
      const int turn = around[static_cast<size_t>(e)];
      ring[2 * i] = straight;
      int corner =
          straight >= 0 ? room_.next[static_cast<size_t>(straight)][static_cast<size_t>(e)] : -1;
      if (corner < 0 && turn >= 0)
        corner = room_.next[static_cast<size_t>(turn)][static_cast<size_t>(d)];
      ring[2 * i + 1] = corner;
    }
    int start = -1;
    for (int i = 0; i < 8; ++i) {
      if (!Free(ring[i])) start = i;
    }
    if (start < 0) return false;  // free all round
    int runs_with_a_side = 0;
    bool in_run = false, run_has_side = false;
    for (int step = 1; step <= 8; ++step) {
      const int i = (start + step) % 8;
      if (Free(ring[i])) {
        in_run = true;
        run_has_side = run_has_side || i % 2 == 0;
      } else if (in_run) {
        runs_with_a_side += run_has_side;
        in_run = run_has_side = false;
      }
    }
    return runs_with_a_side > 1;
  }

  // A push open to the figure from the state being expanded: gem `i` of it, from `gem` to
  // `to`, after a walk of `steps`.
  struct Push {
    int i, gem, to, steps;
  };

  // The pushes open to the figure from state_, into pushes_, with occupied_ holding its gems
  // and dist_ her steps.
  void ListPushes() {
    for (int i = 0; i < k_; ++i) occupied_[state_[static_cast<size_t>(i)]] = 1;
    Walk(state_[static_cast<size_t>(k_)]);
    base_matched_ = false;
    pushes_.clear();
    for (int i = 0; i < k_; ++i) {
      const int gem = state_[static_cast<size_t>(i)];
      for (int d = 0; d < 4; ++d) {
        const int to = room_.next[static_cast<size_t>(gem)][static_cast<size_t>(d)];
        const int stand = room_.next[static_cast<size_t>(gem)][static_cast<size_t>(kOpposite[d])];
        if (to < 0 || stand < 0 || occupied_[static_cast<size_t>(to)] ||
            room_.dead[static_cast<size_t>(to)] || dist_[static_cast<size_t>(stand)] == kFar)
          continue;
        pushes_.push_back({i, gem, to, dist_[static_cast<size_t>(stand)]});
      }
    }
  }

  // Every push from state `index`: each new or cheaper state it leads to is judged and kept.
  // Most of a search's time went waiting for the table slot of each child: when the children's
  // keys do not depend on the board (the exact searches), all of their slots are fetched
  // together first, and each child is then judged in the same order as before.
  void Expand(uint32_t index, std::vector<uint8_t>& child, SolveResult& result) {
    state_.assign(Key(index), Key(index) + stride_);
    const uint32_t cost = nodes_[index].cost & ~kClosed;
    ListPushes();
    const bool keys_first = Exact() && !options_.escape;  // PlayerKey reads no board then
    if (keys_first) {
      child_keys_.resize(pushes_.size() * stride_);
      child_hashes_.resize(pushes_.size());
      for (size_t p = 0; p < pushes_.size(); ++p) {
        uint8_t* key = child_keys_.data() + p * stride_;
        ChildKey(pushes_[p].i, pushes_[p].to, pushes_[p].gem, key);
        child_hashes_[p] = Hash(key);
        __builtin_prefetch(&table_[child_hashes_[p] & (table_.size() - 1)]);
      }
      // Then the key and node of each child found in its first slot, the commonest case.
      for (size_t p = 0; p < pushes_.size(); ++p) {
        const uint32_t stored = table_[child_hashes_[p] & (table_.size() - 1)];
        if (stored == 0 || (stored & ~kIndexMask) != Fingerprint(child_hashes_[p])) continue;
        __builtin_prefetch(Key(IndexOf(stored)));
        __builtin_prefetch(&nodes_[IndexOf(stored)]);
      }
    }
    for (size_t p = 0; p < pushes_.size() && !escaped_; ++p) {
      const Push& push = pushes_[p];
      MoveGem(push.gem, push.to);
      const uint8_t* key = child.data();
      uint64_t hash = 0;
      if (keys_first) {
        key = child_keys_.data() + p * stride_;
        hash = child_hashes_[p];
      } else {
        ChildKey(push.i, push.to, push.gem, child.data());
        hash = Hash(key);
      }
      if (!escaped_)
        Arrive(index, key, hash, push.i, push.gem, push.to, PushCost(cost, push.steps), result);
      MoveGem(push.to, push.gem);  // after an escape the small search of a corral test is over
    }
    for (int i = 0; i < k_; ++i) occupied_[state_[static_cast<size_t>(i)]] = 0;
  }

  void MoveGem(int from, int to) {
    occupied_[static_cast<size_t>(from)] = 0;
    occupied_[static_cast<size_t>(to)] = 1;
  }

  // The cost of a state reached from one at `cost` by a walk of `steps` and a push.
  uint32_t PushCost(uint32_t cost, int steps) const {
    const uint32_t walk = static_cast<uint32_t>(steps);
    switch (options_.mode) {
      case SolveMode::MoveOptimal: return cost + (walk + 1) * kWeight + 1;
      case SolveMode::PushOptimal: return cost + kWeight + walk + 1;
      case SolveMode::AnySolution: break;
    }
    return cost + 1;
  }

  // The key of the state after gem `i` of state_ went to `to`, with occupied_ as after the push.
  void ChildKey(int i, int to, int gem, uint8_t* child) {
    std::copy(state_.begin(), state_.end(), child);
    child[i] = static_cast<uint8_t>(to);
    std::sort(child, child + k_);
    child[k_] = PlayerKey(static_cast<uint8_t>(gem));
  }

  // A state reached from `parent` at `cost` by the push of a gem from `gem` to `to`, with
  // occupied_ as after the push: kept unless it is known as cheaply, covered by a twin or lost;
  // opened unless it lies on a proven line.
  void Arrive(uint32_t parent, const uint8_t* child, uint64_t hash, int moved, int gem, int to,
              uint32_t cost, SolveResult& result) {
    const uint32_t known = table_[Find(child, hash)];
    if (known != 0) {
      const uint32_t known_cost = nodes_[IndexOf(known)].cost & ~kClosed;
      if (known_cost == kDead || !Exact() || known_cost <= cost) return;
    }
    const uint32_t self = known != 0 ? IndexOf(known) : TwinChains::kNone;
    if (ComparesTwins() && CoveredByTwin(child, cost, self)) {
      ++result.covered;
      Keep(child, hash, known, Node{parent, cost | kClosed});
      return;
    }
    bool off_target = false;
    const bool stuck = Frozen(to, off_target) && off_target;
    Bound h = stuck ? Bound{kFar, kFar} : EstimateAfterPush(child, gem, moved, to);
    if (h.moves < kFar && known == 0 && options_.corral_test && MayCloseRegion(to) &&
        CorralLost(child, gem, to)) {
      ++result.pruned;
      Insert(child, hash,
             Node{parent, kDead | kClosed});  // kept, so that the test is not run again
      return;
    }
    if (h.moves >= kFar) return;
    const uint32_t target = Keep(child, hash, known, Node{parent, cost});
    // Only states searched on from are chained: one a twin covers covers no more than that twin.
    if (ComparesTwins()) twins_.Add(target, keys_.data(), cost);
    // On a proven line the rest's cost is exact: the state need not be searched on from.
    if (const LineRest* rest = OnLine(child)) {
      if (cost + rest->cost < upper_) {
        upper_ = cost + rest->cost;
        upper_node_ = target;
        upper_rest_ = rest;
      }
      return;
    }
    Open(Priority(cost, h), target);
  }

  // Stores a new state or the cheaper way to a known one (its table entry); its index.
  uint32_t Keep(const uint8_t* key, uint64_t hash, uint32_t known, const Node& node) {
    if (known == 0) return Insert(key, hash, node);
    nodes_[IndexOf(known)] = node;
    return IndexOf(known);
  }

  // Whether a twin (a stored state with the same gems, the figure elsewhere) makes the state
  // `key`, reached at `cost`, needless: the figure could walk from the twin's cell to hers and
  // arrive no dearer, so every push from here is no dearer from there. occupied_ holds the
  // gems; `self` is the state's index when it is stored already.
  bool CoveredByTwin(const uint8_t* key, uint32_t cost, uint32_t self) {
    const uint32_t step = kWeight;  // a step of the walk is a move
    uint32_t reach = 0;             // the farthest walk that can matter, in steps
    ++twin_stamp_;
    size_t wanted = 0;
    for (uint32_t t = twins_.Newest(key, keys_.data()); t != TwinChains::kNone;) {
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
    // Outwards from her cell, so that the nearest twins are judged first.
    for (int cell : twin_queue_) twin_steps_[static_cast<size_t>(cell)] = kFar;
    const uint8_t figure = key[k_];
    twin_queue_.assign(1, figure);
    twin_steps_[figure] = 0;
    for (size_t head = 0; head < twin_queue_.size(); ++head) {
      const int at = twin_queue_[head];
      const uint32_t steps = static_cast<uint32_t>(twin_steps_[static_cast<size_t>(at)]);
      if (steps >= reach) continue;
      for (int next : room_.next[static_cast<size_t>(at)]) {
        if (next < 0 || occupied_[static_cast<size_t>(next)] ||
            twin_steps_[static_cast<size_t>(next)] != kFar)
          continue;
        twin_steps_[static_cast<size_t>(next)] = static_cast<int>(steps) + 1;
        twin_queue_.push_back(next);
        if (twin_stamps_[static_cast<size_t>(next)] != twin_stamp_) continue;
        const uint32_t twin_cost = nodes_[twin_at_[static_cast<size_t>(next)]].cost & ~kClosed;
        if (twin_cost + (steps + 1) * step <= cost) return true;
        if (--wanted == 0) return false;
      }
    }
    return false;
  }

  uint32_t StraightSteps(int a, int b) const {
    const int from = room_.grid_cell[static_cast<size_t>(a)];
    const int to = room_.grid_cell[static_cast<size_t>(b)];
    return static_cast<uint32_t>(std::abs(from % kColumns - to % kColumns) +
                                 std::abs(from / kColumns - to / kColumns));
  }

  const LineRest* OnLine(const uint8_t* key) const {
    if (!options_.lines) return nullptr;
    const auto found = options_.lines->find(std::string(key, key + stride_));
    return found == options_.lines->end() ? nullptr : &found->second;
  }

  // The way to the state on the line met most cheaply, then the rest of the line.
  Outcome FinishAlongLine(SolveResult& result) {
    Reconstruct(upper_node_, result);
    result.solution += upper_rest_->solution->substr(upper_rest_->from);
    CountMoves(result);
    return Finish(result, Outcome::Solved);
  }

  static void CountMoves(SolveResult& result) {
    result.moves = static_cast<int>(result.solution.size());
    result.pushes = static_cast<int>(std::count_if(result.solution.begin(), result.solution.end(),
                                                   [](char c) { return c >= 'A' && c <= 'Z'; }));
  }

  // Walks to each push by a shortest path and spells out the whole solution. The push that
  // made each state is the one gem cell in which it differs from its parent.
  void Reconstruct(uint32_t goal, SolveResult& result) {
    std::vector<uint32_t> chain;
    for (uint32_t at = goal; at != 0; at = nodes_[at].parent) chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    uint32_t previous = 0;
    int player = start_player_;
    for (uint32_t at : chain) {
      const uint8_t* before = Key(previous);
      const uint8_t* after = Key(at);
      int from = -1, to = -1;
      for (int i = 0; i < k_; ++i) {
        if (!std::binary_search(after, after + k_, before[i])) from = before[i];
        if (!std::binary_search(before, before + k_, after[i])) to = after[i];
      }
      int direction = 0;
      while (room_.next[static_cast<size_t>(from)][static_cast<size_t>(direction)] != to)
        ++direction;
      for (int i = 0; i < k_; ++i) occupied_[before[i]] = 1;
      const int stand =
          room_.next[static_cast<size_t>(from)][static_cast<size_t>(kOpposite[direction])];
      result.solution += WalkPath(player, stand);
      result.solution += kPushLetters[direction];
      for (int i = 0; i < k_; ++i) occupied_[before[i]] = 0;
      player = from;
      previous = at;
    }
    CountMoves(result);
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

  const SearchRoom& room_;
  const int k_;
  const size_t stride_;
  const SolveLimits limits_;
  const Options options_;
  Matching matching_;
  // 1 a gem, 2 a gem taken as a wall by the freeze test; the cell past the room, where links_
  // lead from walls, is 1 for good
  std::vector<uint8_t> occupied_;
  std::vector<int> dist_;
  std::vector<uint8_t> walked_;  // Walk's and StepsToAPush's: gems, walls and cells reached
  // room_.next, each wall as the cell past the room (n)
  std::vector<std::array<uint8_t, 4>> links_ = Links(room_);
  std::vector<int> queue_;
  std::vector<int> queue_steps_;  // the steps to each cell of queue_, by Walk
  std::vector<int> steps_;        // and of step_queue_, by StepsToAPush
  std::vector<int> step_queue_;
  std::vector<uint32_t> seen_;  // == stamp_: reached by the last Reach
  std::vector<uint32_t> corral_ = std::vector<uint32_t>(static_cast<size_t>(room_.n) + 1);
  std::vector<int> corral_queue_;
  std::vector<bool> escape_cells_;
  uint32_t stamp_ = 0;
  uint32_t corral_stamp_ = 0;
  bool escaped_ = false;
  uint8_t start_player_ = 0;
  std::chrono::steady_clock::time_point began_;
  std::vector<uint8_t> state_;       // the state being expanded; keys_ may move meanwhile
  std::vector<Push> pushes_;         // its pushes
  bool base_matched_ = false;        // its gems' matching made, for the estimates of its children
  std::vector<uint8_t> child_keys_;  // the keys they lead to, when known before any is judged
  std::vector<uint64_t> child_hashes_;  // and the keys' hashes
  // Sorted gem cells and the player's part, stride_ bytes a state.
  std::vector<uint8_t, HugePageAllocator<uint8_t>> keys_;
  std::vector<Node, HugePageAllocator<Node>> nodes_;
  std::vector<uint32_t, HugePageAllocator<uint32_t>> table_;
  TwinChains twins_{static_cast<size_t>(k_), stride_};
  std::vector<int> twin_steps_ = std::vector<int>(static_cast<size_t>(room_.n), kFar);
  std::vector<int> twin_queue_;
  // Per cell, for CoveredByTwin: the twin standing there, when twin_stamps_ holds twin_stamp_.
  std::vector<uint32_t> twin_at_ = std::vector<uint32_t>(static_cast<size_t>(room_.n), 0);
  std::vector<uint32_t> twin_stamps_ = std::vector<uint32_t>(static_cast<size_t>(room_.n), 0);
  uint32_t twin_stamp_ = 0;
  std::map<uint32_t, std::vector<uint32_t>> open_;  // priority -> states, newest last
  size_t open_bytes_ = 0;
  std::unordered_map<uint64_t, bool> corral_cache_;     // small searches already run
  static constexpr size_t kCorralCacheEntryBytes = 48;  // its node and bucket
  std::vector<uint8_t> fence_;                          // CorralLost's gems round a region
  std::vector<uint8_t> fence_sorted_;
  std::vector<uint32_t> area_seen_ = std::vector<uint32_t>(static_cast<size_t>(room_.n), 0);
  std::vector<int> area_queue_;
  uint32_t area_stamp_ = 0;
  size_t corral_bytes_ = 0;
  size_t peak_bytes_ = 0;
  uint32_t upper_ = UINT32_MAX;  // the cheapest solution along a proven line met so far
  uint32_t upper_node_ = 0;
  const LineRest* upper_rest_ = nullptr;
};

// The room with the gems and the player in its cells; nothing when some gem can never be
// placed.
struct Puzzle {
  SearchRoom room;
  std::vector<uint8_t> gems;
  uint8_t player = 0;
  std::vector<int> compact;  // grid cell -> room cell, -1 outside the room
};

std::optional<Puzzle> PuzzleOf(const Grid& grid) {
  const int player = PlayerCell(grid);
  if (player < 0) return std::nullopt;
  const auto inside = RoomOf(grid);
  Puzzle puzzle{MakeRoom(grid, inside), {}, 0, std::vector<int>(kCells, -1)};
  const SearchRoom& room = puzzle.room;
  std::vector<int>& compact = puzzle.compact;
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

// The search key of a position on the puzzle's room: its gems inside the room, sorted, and the
// figure's cell.
std::string SearchKey(const Grid& grid, const Puzzle& puzzle) {
  std::string key;
  for (int i = 0; i < kCells; ++i) {
    const int c = puzzle.compact[static_cast<size_t>(i)];
    if (c >= 0 && HasGem(grid.codes[static_cast<size_t>(i)])) key += static_cast<char>(c);
  }
  std::sort(key.begin(), key.end(),
            [](char a, char b) { return static_cast<uint8_t>(a) < static_cast<uint8_t>(b); });
  key += static_cast<char>(puzzle.compact[static_cast<size_t>(PlayerCell(grid))]);
  return key;
}

// The positions after each push of the lines on the same board as `grid` (walls, targets and
// the gems the figure can never reach alike), each with the cost of the rest of its line.
LineIndex IndexLines(const Grid& grid, const Puzzle& puzzle, const ProvenLines& proven) {
  LineIndex index;
  for (const ProvenLine& line : proven.Lines()) {
    bool same_board = true;
    for (int i = 0; i < kCells && same_board; ++i) {
      const uint8_t a = grid.codes[static_cast<size_t>(i)];
      const uint8_t b = line.start.codes[static_cast<size_t>(i)];
      same_board = IsWall(a) == IsWall(b) && IsTarget(a) == IsTarget(b) &&
                   (puzzle.compact[static_cast<size_t>(i)] >= 0 || HasGem(a) == HasGem(b));
    }
    const int figure = PlayerCell(line.start);
    if (!same_board || figure < 0 || puzzle.compact[static_cast<size_t>(figure)] < 0) continue;
    const auto cost_of = [](char letter) {
      return letter >= 'A' && letter <= 'Z' ? kWeight + 1 : kWeight;
    };
    uint32_t rest = 0;
    for (char letter : line.solution) rest += cost_of(letter);
    Grid at = line.start;
    index.try_emplace(SearchKey(at, puzzle), LineRest{rest, &line.solution, 0});
    for (size_t i = 0; i < line.solution.size(); ++i) {
      if (!PlayMove(at, line.solution[i])) break;
      rest -= cost_of(line.solution[i]);
      if (line.solution[i] >= 'A' && line.solution[i] <= 'Z')
        index.try_emplace(SearchKey(at, puzzle), LineRest{rest, &line.solution, i + 1});
    }
  }
  return index;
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

const char* ModeName(SolveMode mode) {
  switch (mode) {
    case SolveMode::MoveOptimal: return "move-optimal";
    case SolveMode::PushOptimal: return "push-optimal";
    case SolveMode::AnySolution: return "any solution";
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
  SolveResult result;
  result.mode = limits.mode;
  const std::optional<Puzzle> puzzle = PuzzleOf(grid);
  if (!puzzle) return result;
  Options options;
  options.mode = limits.mode;
  LineIndex lines;
  if (limits.proven && limits.mode == SolveMode::MoveOptimal) {
    lines = IndexLines(grid, *puzzle, *limits.proven);
    options.lines = &lines;
  }
  Search search(puzzle->room, static_cast<int>(puzzle->gems.size()), limits, options);
  switch (search.Run(puzzle->gems, puzzle->player, result)) {
    case Outcome::Solved:
      result.status = SolveStatus::Solved;
      result.optimal = limits.mode != SolveMode::AnySolution;
      break;
    case Outcome::Unsolvable:
    case Outcome::Escaped: result.status = SolveStatus::Unsolvable; break;
    case Outcome::OutOfTime: result.status = SolveStatus::OutOfTime; break;
    case Outcome::OutOfMemory: result.status = SolveStatus::OutOfMemory; break;
    case Outcome::Cancelled: result.status = SolveStatus::Cancelled; break;
  }
  return result;
}

Bound LowerBound(const Grid& grid) {
  const std::optional<Puzzle> puzzle = PuzzleOf(grid);
  if (!puzzle) return {kFar, kFar};
  Search search(puzzle->room, static_cast<int>(puzzle->gems.size()), {}, {});
  return search.StartBound(puzzle->gems, puzzle->player);
}

std::vector<PushBound> BoundsAfterPushes(const Grid& grid) {
  std::vector<PushBound> bounds;
  const std::optional<Puzzle> puzzle = PuzzleOf(grid);
  if (!puzzle) return bounds;
  const SearchRoom& room = puzzle->room;
  Search search(room, static_cast<int>(puzzle->gems.size()), {}, {});
  for (const auto& push : search.BoundsAfterPushes(puzzle->gems, puzzle->player)) {
    bounds.push_back({room.grid_cell[static_cast<size_t>(push.from)],
                      room.grid_cell[static_cast<size_t>(push.to)], push.bound});
  }
  return bounds;
}

bool CorralDeadlock(const Grid& grid) {
  const std::optional<Puzzle> puzzle = PuzzleOf(grid);
  if (!puzzle) return false;
  std::vector<uint8_t> gems = puzzle->gems;
  std::sort(gems.begin(), gems.end());
  // Every gem stands for the one last pushed: a region next to any of them counts.
  for (uint8_t gem : gems) {
    Search probe(puzzle->room, static_cast<int>(gems.size()), {}, {});
    if (probe.CorralLostAt(gems, puzzle->player, gem)) return true;
  }
  return false;
}
