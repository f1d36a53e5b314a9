// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One search of the level solver over a room: A* over pushes (or greedy, for any solution),
// with its state table, open list, estimates, twins and corral test. Solve runs one; the corral
// test runs small ones of its own.

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "solver/corral.h"
#include "solver/matching.h"
#include "solver/search_room.h"
#include "solver/solver.h"
#include "solver/state_table.h"
#include "solver/twin_chains.h"

// A cost is one number ordered as the mode orders solutions: the first count times kWeight plus
// the second (moves then pushes, or pushes then moves).
inline constexpr uint32_t kWeight = 1u << 16;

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
  Search(const SearchRoom& room, int gem_count, const SolveLimits& limits, const Options& options);

  // The estimate for the start; kFar when the start is already lost.
  Bound StartBound(const std::vector<uint8_t>& gems, uint8_t player);

  Outcome Run(std::vector<uint8_t> start_gems, uint8_t player, SolveResult& result);

  // The corral test for gems given apart from any search.
  bool CorralLostAt(const std::vector<uint8_t>& gems, int player, int pushed_to);

  // Each push open from the position, with the bound its child gets in the search, where the
  // matching of the position's gems is made once and each child's moved gem joins it.
  struct PushedBound {
    int from, to;  // the gem's cells
    Bound bound;
  };
  std::vector<PushedBound> BoundsAfterPushes(std::vector<uint8_t> gems, uint8_t player);

 private:
  // A push open to the figure from the state being expanded: gem `i` of it, from `gem` to
  // `to`, after a walk of `steps`.
  struct Push {
    int i, gem, to, steps;
  };

  static constexpr size_t kBucketBytes = 64;  // a std::map node with its vector

  bool Exact() const { return options_.mode != SolveMode::AnySolution; }
  // Twins are compared in the move-optimal search only: when pushes come first, a cheaper twin
  // is mostly one with fewer pushes anywhere in the figure's area, the walk to find it costs
  // more than the search it spares (measured on the hard boards).
  bool ComparesTwins() const { return options_.mode == SolveMode::MoveOptimal; }

  uint32_t Priority(uint32_t cost, Bound left) const;
  void Open(uint32_t priority, uint32_t index);
  size_t BytesHeld() const;
  double Elapsed() const;
  Outcome Finish(SolveResult& r, Outcome outcome);
  bool Solved(const uint8_t* state) const;

  // The figure's walks, breadth first round the gems (search_estimate.cpp).
  template <class Visit>
  void WalkFrom(int player, std::vector<int>& queue, const Visit& visit);
  void Walk(uint8_t player);
  int Reach(uint8_t player);
  uint8_t PlayerKey(uint8_t player);

  // The estimates and the freeze test (search_estimate.cpp).
  Bound Estimate(const uint8_t* gems, int player);
  Bound EstimateAfterPush(const uint8_t* gems, int player, int moved, int to);
  Bound WithWalks(const uint8_t* gems, int player, int pushes);
  bool CanPushFrom(int at) const;
  int StepsToAPush(int player);
  bool Blocks(int cell) const { return cell < 0 || occupied_[static_cast<size_t>(cell)] == 2; }
  bool Frozen(int cell, bool& off_target);

  void ListPushes();
  void Expand(uint32_t index, std::vector<uint8_t>& child, SolveResult& result);
  void MoveGem(int from, int to) {
    occupied_[static_cast<size_t>(from)] = 0;
    occupied_[static_cast<size_t>(to)] = 1;
  }
  uint32_t PushCost(uint32_t cost, int steps) const;
  void ChildKey(int i, int to, int gem, uint8_t* child);
  void Arrive(uint32_t parent, const uint8_t* child, uint64_t hash, int moved, int gem, int to,
              uint32_t cost, SolveResult& result);
  uint32_t Keep(const uint8_t* key, uint64_t hash, uint32_t known, const Node& node);
  // The twins (search_twins.cpp).
  bool CoveredByTwin(const uint8_t* key, uint32_t cost, uint32_t self);
  uint32_t StraightSteps(int a, int b) const;
  const LineRest* OnLine(const uint8_t* key) const;
  Outcome FinishAlongLine(SolveResult& result);
  void Reconstruct(uint32_t goal, SolveResult& result);

  const SearchRoom& room_;
  const int k_;
  const size_t stride_;
  const SolveLimits limits_;
  const Options options_;
  Matching matching_;
  // 1 a gem, 2 a gem taken as a wall by the freeze test; the cell past the room, where links_
  // lead from walls, is 1 for good
  std::vector<uint8_t> occupied_;
  std::vector<int> dist_;        // the figure's steps to each cell, by Walk
  std::vector<uint8_t> walked_;  // WalkFrom's: gems, walls and cells reached
  // room_.next, each wall as the cell past the room (n)
  std::vector<std::array<uint8_t, 4>> links_;
  std::vector<int> queue_;       // Walk's and Reach's
  std::vector<int> step_queue_;  // StepsToAPush's: Expand still reads dist_ while it asks
  std::vector<uint32_t> seen_;   // == stamp_: reached by the last Reach
  uint32_t stamp_ = 0;
  bool escaped_ = false;
  uint8_t start_player_ = 0;
  std::chrono::steady_clock::time_point began_;
  std::vector<uint8_t> state_;       // the state being expanded; the table's keys may move
  std::vector<Push> pushes_;         // its pushes
  bool base_matched_ = false;        // its gems' matching made, for the estimates of its children
  std::vector<uint8_t> child_keys_;  // the keys they lead to, when known before any is judged
  std::vector<uint64_t> child_hashes_;  // and the keys' hashes
  StateTable states_;
  TwinChains twins_;
  // Per cell, for CoveredByTwin: the twin standing there, when twin_stamps_ holds twin_stamp_,
  // and whether its walk reached the cell, when twin_walked_ does.
  std::vector<uint32_t> twin_at_;
  std::vector<uint32_t> twin_stamps_;
  std::vector<uint32_t> twin_walked_;
  std::vector<int> twin_queue_;
  uint32_t twin_stamp_ = 0;
  std::map<uint32_t, std::vector<uint32_t>> open_;  // priority -> states, newest last
  size_t open_bytes_ = 0;
  CorralTest corral_;
  size_t peak_bytes_ = 0;
  uint32_t upper_ = UINT32_MAX;  // the cheapest solution along a proven line met so far
  uint32_t upper_node_ = 0;
  const LineRest* upper_rest_ = nullptr;
};
