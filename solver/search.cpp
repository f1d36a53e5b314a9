// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/search.h"

#include <algorithm>
#include <cstdlib>

#include "solver/flood.h"
#include "solver/solution_path.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

// No tunnel or goal-room macros (yet): a macro replaces single pushes by a run of them, and
// none was proven here to keep both the fewest moves and the fewest pushes; the any-solution
// search also proves levels unsolvable, so it may not drop pushes it cannot show are needless.

// room.next, each wall as the cell past the room (n).
std::vector<std::array<uint8_t, 4>> Links(const SearchRoom& room) {
  std::vector<std::array<uint8_t, 4>> links(static_cast<size_t>(room.n));
  for (size_t c = 0; c < links.size(); ++c) {
    for (size_t d = 0; d < 4; ++d)
      links[c][d] = static_cast<uint8_t>(room.next[c][d] < 0 ? room.n : room.next[c][d]);
  }
  return links;
}

void CountMoves(SolveResult& result) {
  result.moves = static_cast<int>(result.solution.size());
  result.pushes = static_cast<int>(std::count_if(result.solution.begin(), result.solution.end(),
                                                 [](char c) { return c >= 'A' && c <= 'Z'; }));
}

}  // namespace

Search::Search(const SearchRoom& room, int gem_count, const SolveLimits& limits,
               const Options& options)
    : room_(room),
      k_(gem_count),
      stride_(static_cast<size_t>(gem_count) + 1),
      limits_(limits),
      options_(options),
      matching_(static_cast<int>(room.targets.size())),
      occupied_(static_cast<size_t>(room.n) + 1),
      dist_(static_cast<size_t>(room.n)),
      links_(Links(room)),
      seen_(static_cast<size_t>(room.n)),
      states_(stride_, options.table_bits),
      twins_(static_cast<size_t>(gem_count), stride_),
      twin_at_(static_cast<size_t>(room.n)),
      twin_stamps_(static_cast<size_t>(room.n)),
      twin_walked_(static_cast<size_t>(room.n)),
      twin_queue_(static_cast<size_t>(room.n) + 1),
      corral_(room, occupied_, links_, gem_count) {
  occupied_.back() = 1;
}

uint32_t Search::Priority(uint32_t cost, Bound left) const {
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
void Search::Open(uint32_t priority, uint32_t index) {
  auto [bucket, added] = open_.try_emplace(priority);
  std::vector<uint32_t>& stack = bucket->second;
  const size_t before = stack.capacity();
  stack.push_back(index);
  open_bytes_ += (stack.capacity() - before) * sizeof(uint32_t) + (added ? kBucketBytes : 0);
  peak_bytes_ = std::max(peak_bytes_, BytesHeld());
}

size_t Search::BytesHeld() const {
  return states_.Bytes() + twins_.Bytes() + open_bytes_ + corral_.Bytes();
}

double Search::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
}

Outcome Search::Finish(SolveResult& r, Outcome outcome) {
  r.stored = states_.Size();
  peak_bytes_ = std::max(peak_bytes_, BytesHeld());
  r.megabytes = static_cast<double>(peak_bytes_) / kMegabyte;
  r.seconds = Elapsed();
  return outcome;
}

bool Search::Solved(const uint8_t* state) const {
  for (int i = 0; i < k_; ++i) {
    if (!room_.target[state[i]]) return false;
  }
  return true;
}

Bound Search::StartBound(const std::vector<uint8_t>& gems, uint8_t player) {
  for (uint8_t gem : gems) occupied_[gem] = 1;
  const Bound h = Estimate(gems.data(), player);
  for (uint8_t gem : gems) occupied_[gem] = 0;
  return h;
}

Outcome Search::Run(std::vector<uint8_t> start_gems, uint8_t player, SolveResult& result) {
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
      lost = corral_.Lost(key.data(), player, key[static_cast<size_t>(i)]);
    result.pruned += lost;
  }
  for (uint8_t gem : start_gems) occupied_[gem] = 0;
  if (escaped_) return Finish(result, Outcome::Escaped);
  if (frozen_off_target || h.moves >= kFar || lost) return Finish(result, Outcome::Unsolvable);
  const uint32_t first = states_.Insert(key.data(), Node{0, 0});
  if (ComparesTwins()) twins_.Add(first, states_.Keys(), 0);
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
    if (!bucket->second.empty()) states_.Fetch(bucket->second.back());
    if (bucket->second.empty()) {
      open_bytes_ -= bucket->second.capacity() * sizeof(uint32_t) + kBucketBytes;
      open_.erase(bucket);
    }
    Node& node = states_.At(index);
    if (node.cost & kClosed) continue;  // reached again more cheaply and expanded then
    node.cost |= kClosed;
    const uint8_t* state = states_.Key(index);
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
    if (states_.Size() >= std::min<uint64_t>(limits_.max_states, StateTable::kMaxStates) ||
        static_cast<double>(BytesHeld()) > limits_.max_megabytes * kMegabyte)
      return Finish(result, Outcome::OutOfMemory);
    Expand(index, child, result);
    if (escaped_) return Finish(result, Outcome::Escaped);
  }
  if (upper_rest_) return FinishAlongLine(result);
  return Finish(result, Outcome::Unsolvable);
}

bool Search::CorralLostAt(const std::vector<uint8_t>& gems, int player, int pushed_to) {
  for (uint8_t gem : gems) occupied_[gem] = 1;
  const bool lost = corral_.Lost(gems.data(), player, pushed_to);
  for (uint8_t gem : gems) occupied_[gem] = 0;
  return lost;
}

std::vector<Search::PushedBound> Search::BoundsAfterPushes(std::vector<uint8_t> gems,
                                                           uint8_t player) {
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

// The pushes open to the figure from state_, into pushes_, with occupied_ holding its gems
// and dist_ her steps.
void Search::ListPushes() {
  for (int i = 0; i < k_; ++i) occupied_[state_[static_cast<size_t>(i)]] = 1;
  Walk(state_[static_cast<size_t>(k_)]);
  base_matched_ = false;
  pushes_.clear();
  for (int i = 0; i < k_; ++i) {
    const int gem = state_[static_cast<size_t>(i)];
    for (int d = 0; d < 4; ++d) {
      const int to = room_.next[static_cast<size_t>(gem)][static_cast<size_t>(d)];
      const int stand = room_.next[static_cast<size_t>(gem)][static_cast<size_t>(OppositeOf(d))];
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
void Search::Expand(uint32_t index, std::vector<uint8_t>& child, SolveResult& result) {
  state_.assign(states_.Key(index), states_.Key(index) + stride_);
  const uint32_t cost = states_.At(index).cost & ~kClosed;
  ListPushes();
  const bool keys_first = Exact() && !options_.escape;  // PlayerKey reads no board then
  if (keys_first) {
    child_keys_.resize(pushes_.size() * stride_);
    child_hashes_.resize(pushes_.size());
    for (size_t p = 0; p < pushes_.size(); ++p) {
      uint8_t* key = child_keys_.data() + p * stride_;
      ChildKey(pushes_[p].i, pushes_[p].to, pushes_[p].gem, key);
      child_hashes_[p] = states_.Hash(key);
      states_.FetchSlot(child_hashes_[p]);
    }
    // Then the key and node of each child found in its first slot, the commonest case.
    for (size_t p = 0; p < pushes_.size(); ++p) states_.FetchFirstFound(child_hashes_[p]);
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
      hash = states_.Hash(key);
    }
    if (!escaped_)
      Arrive(index, key, hash, push.i, push.gem, push.to, PushCost(cost, push.steps), result);
    MoveGem(push.to, push.gem);  // after an escape the small search of a corral test is over
  }
  for (int i = 0; i < k_; ++i) occupied_[state_[static_cast<size_t>(i)]] = 0;
}

// The cost of a state reached from one at `cost` by a walk of `steps` and a push.
uint32_t Search::PushCost(uint32_t cost, int steps) const {
  const uint32_t walk = static_cast<uint32_t>(steps);
  switch (options_.mode) {
    case SolveMode::MoveOptimal: return cost + (walk + 1) * kWeight + 1;
    case SolveMode::PushOptimal: return cost + kWeight + walk + 1;
    case SolveMode::AnySolution: break;
  }
  return cost + 1;
}

// The key of the state after gem `i` of state_ went to `to`, with occupied_ as after the push.
void Search::ChildKey(int i, int to, int gem, uint8_t* child) {
  std::copy(state_.begin(), state_.end(), child);
  child[i] = static_cast<uint8_t>(to);
  std::sort(child, child + k_);
  child[k_] = PlayerKey(static_cast<uint8_t>(gem));
}

// A state reached from `parent` at `cost` by the push of a gem from `gem` to `to`, with
// occupied_ as after the push: kept unless it is known as cheaply, covered by a twin or lost;
// opened unless it lies on a proven line.
void Search::Arrive(uint32_t parent, const uint8_t* child, uint64_t hash, int moved, int gem,
                    int to, uint32_t cost, SolveResult& result) {
  const uint32_t known = states_.Entry(child, hash);
  if (known != 0) {
    const uint32_t known_cost = states_.At(StateTable::StateOf(known)).cost & ~kClosed;
    if (known_cost == kDead || !Exact() || known_cost <= cost) return;
  }
  const uint32_t self = known != 0 ? StateTable::StateOf(known) : TwinChains::kNone;
  if (ComparesTwins() && CoveredByTwin(child, cost, self)) {
    ++result.covered;
    Keep(child, hash, known, Node{parent, cost | kClosed});
    return;
  }
  bool off_target = false;
  const bool stuck = Frozen(to, off_target) && off_target;
  Bound h = stuck ? Bound{kFar, kFar} : EstimateAfterPush(child, gem, moved, to);
  if (h.moves < kFar && known == 0 && options_.corral_test && corral_.MayCloseRegion(to, dist_) &&
      corral_.Lost(child, gem, to)) {
    ++result.pruned;
    states_.Insert(child, hash,
                   Node{parent, kDead | kClosed});  // kept, so that the test is not run again
    return;
  }
  if (h.moves >= kFar) return;
  const uint32_t target = Keep(child, hash, known, Node{parent, cost});
  // Only states searched on from are chained: one a twin covers covers no more than that twin.
  if (ComparesTwins()) twins_.Add(target, states_.Keys(), cost);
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
uint32_t Search::Keep(const uint8_t* key, uint64_t hash, uint32_t known, const Node& node) {
  if (known == 0) return states_.Insert(key, hash, node);
  states_.At(StateTable::StateOf(known)) = node;
  return StateTable::StateOf(known);
}

const LineRest* Search::OnLine(const uint8_t* key) const {
  if (!options_.lines) return nullptr;
  const auto found = options_.lines->find(std::string(key, key + stride_));
  return found == options_.lines->end() ? nullptr : &found->second;
}

// The way to the state on the line met most cheaply, then the rest of the line.
Outcome Search::FinishAlongLine(SolveResult& result) {
  Reconstruct(upper_node_, result);
  result.solution += upper_rest_->solution->substr(upper_rest_->from);
  CountMoves(result);
  return Finish(result, Outcome::Solved);
}

void Search::Reconstruct(uint32_t goal, SolveResult& result) {
  result.solution += SolutionTo(states_, room_, k_, start_player_, goal);
  CountMoves(result);
}
