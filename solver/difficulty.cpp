// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/difficulty.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The positions before each push of a solution and the cells it used, played on the grid alone.
struct Trace {
  std::vector<bool> used;  // grid cells the figure or a gem stood on at some time
  struct Push {
    std::vector<int> gems;  // grid cells before the push
    int figure = 0;
    int from = 0;  // the pushed gem's cells
    int to = 0;
  };
  std::vector<Push> pushes_made;
  int moves = 0;
  std::string error;
};

Trace TraceSolution(const Grid& grid, const std::string& solution) {
  Trace t;
  t.used.assign(grid.codes.size(), false);
  std::vector<bool> gem(grid.codes.size(), false);
  for (int i = 0; i < grid.cells(); ++i) {
    gem[static_cast<size_t>(i)] = HasGem(grid.codes[static_cast<size_t>(i)]);
    if (gem[static_cast<size_t>(i)]) t.used[static_cast<size_t>(i)] = true;
  }
  int figure = PlayerCell(grid);
  if (figure < 0) {
    t.error = "has no player";
    return t;
  }
  t.used[static_cast<size_t>(figure)] = true;
  auto open = [&](int cell) {
    return cell >= 0 && !IsWall(grid.codes[static_cast<size_t>(cell)]) &&
           !gem[static_cast<size_t>(cell)];
  };
  for (char letter : solution) {
    const std::optional<Direction> d = DirectionOfLetter(letter);
    const int next = d ? Neighbour(grid, figure, *d) : -1;
    const bool push = IsPushLetter(letter);
    if (push && next >= 0 && gem[static_cast<size_t>(next)] && open(Neighbour(grid, next, *d))) {
      std::vector<int> gems;
      for (int i = 0; i < grid.cells(); ++i) {
        if (gem[static_cast<size_t>(i)]) gems.push_back(i);
      }
      const int to = Neighbour(grid, next, *d);
      t.pushes_made.push_back({std::move(gems), figure, next, to});
      gem[static_cast<size_t>(next)] = false;
      gem[static_cast<size_t>(to)] = true;
      t.used[static_cast<size_t>(to)] = true;
    } else if (push || !open(next)) {
      t.error = "move " + std::to_string(t.moves + 1) + " '" + letter + "' cannot be made";
      return t;
    }
    figure = next;
    t.used[static_cast<size_t>(figure)] = true;
    ++t.moves;
  }
  for (int i = 0; i < grid.cells(); ++i) {
    if (gem[static_cast<size_t>(i)] && !IsTarget(grid.codes[static_cast<size_t>(i)]))
      t.error = "the solution leaves a gem off its target";
  }
  return t;
}

// Whether no solution exists after a push, from the push graph or, where it did not fit, from the
// solver; nothing when the solver gave up.
std::optional<bool> Dead(const PushRoom& room, const PushGraph& graph, const PushStep& step,
                         const StatsLimits& limits) {
  if (graph.complete) return !graph.alive[*graph.positions.Find(step.after.Key())];
  // The figure stands where the gem was.
  const SolveResult r = Solve(room.Board(step.after, step.from),
                              {.seconds = limits.solve_seconds,
                               .max_states = limits.trap_states,
                               .mode = SolveMode::AnySolution});
  if (r.status == SolveStatus::Solved) return false;
  if (r.status == SolveStatus::Unsolvable) return true;
  return std::nullopt;
}

}  // namespace

std::optional<uint64_t> ProofEffort(const SolveResult& r) {
  if (r.status != SolveStatus::Solved || !r.optimal) return std::nullopt;
  return r.expanded;
}

std::optional<bool> SolvableOneAtATime(const PushRoom& room, uint64_t max_positions) {
  // A gem is untouched, being pushed (at most one), or done and never to move again.
  enum : uint8_t { kUntouched, kActive, kDone };
  struct State {
    PushPosition position;
    std::vector<uint8_t> status;  // of each gem, in the order of position.gems
  };
  auto key = [](const State& s) {
    return s.position.Key() + std::string(s.status.begin(), s.status.end());
  };
  const PushPosition start = room.Start();
  std::vector<State> open{{start, std::vector<uint8_t>(start.gems.size(), kUntouched)}};
  PositionSet seen(2 * start.gems.size() + 1);
  seen.Insert(key(open.front()));
  while (!open.empty()) {
    const State s = std::move(open.back());
    open.pop_back();
    if (room.Solved(s.position)) return true;
    const auto active = std::find(s.status.begin(), s.status.end(), kActive);
    const bool switch_allowed =
        active == s.status.end() ||
        room.IsTarget(s.position.gems[static_cast<size_t>(active - s.status.begin())]);
    for (const PushStep& step : room.Pushes(s.position)) {
      const size_t moved =
          static_cast<size_t>(std::find(s.position.gems.begin(), s.position.gems.end(), step.from) -
                              s.position.gems.begin());
      if (s.status[moved] == kDone) continue;
      if (s.status[moved] == kUntouched && !switch_allowed) continue;
      State next{step.after, {}};
      for (uint8_t gem : next.position.gems) {
        const int was = gem == step.to ? step.from : gem;
        const size_t i =
            static_cast<size_t>(std::find(s.position.gems.begin(), s.position.gems.end(), was) -
                                s.position.gems.begin());
        uint8_t status = s.status[i];
        if (gem == step.to)
          status = kActive;
        else if (status == kActive)
          status = kDone;  // another gem took over
        next.status.push_back(status);
      }
      if (!seen.Insert(key(next)).second) continue;
      if (seen.Size() > max_positions) return std::nullopt;
      open.push_back(std::move(next));
    }
  }
  return false;
}

Measured MeasureLevel(const Grid& grid, const std::string& solution, std::optional<uint64_t> effort,
                      const StatsLimits& limits) {
  Measured m;
  const Trace trace = TraceSolution(grid, solution);
  if (!trace.error.empty()) {
    m.error = trace.error;
    return m;
  }
  LevelStats& s = m.stats;
  s.moves = trace.moves;
  s.pushes = static_cast<int>(trace.pushes_made.size());
  s.effort = effort;
  const auto room = RoomOf(grid);
  int floor = 0, unused = 0;
  for (int i = 0; i < grid.cells(); ++i) {
    s.gems += HasGem(grid.codes[static_cast<size_t>(i)]);
    if (!room[static_cast<size_t>(i)]) continue;
    ++floor;
    unused += !trace.used[static_cast<size_t>(i)];
  }
  s.unused_floor = floor == 0 ? 0 : static_cast<double>(unused) / floor;

  const PushRoom push_room(grid);
  const PushGraph graph = ExplorePushes(push_room, limits.max_positions);
  if (graph.complete) s.dead_share = DeadShare(graph);
  s.traps = 0;
  s.trapped_pushes = 0;
  for (const Trace::Push& made : trace.pushes_made) {
    std::vector<uint8_t> gems;
    for (int g : made.gems) gems.push_back(static_cast<uint8_t>(push_room.RoomCell(g)));
    int traps = 0;
    for (const PushStep& step :
         push_room.Pushes(push_room.Position(gems, push_room.RoomCell(made.figure)))) {
      const bool own =
          step.from == push_room.RoomCell(made.from) && step.to == push_room.RoomCell(made.to);
      if (own) continue;  // the solution goes on from there
      const std::optional<bool> dead = Dead(push_room, graph, step, limits);
      if (!dead) {
        s.traps = s.trapped_pushes = std::nullopt;
        break;
      }
      traps += *dead;
    }
    if (!s.traps) break;
    *s.traps += traps;
    *s.trapped_pushes += traps > 0;
  }
  s.one_at_a_time = SolvableOneAtATime(push_room, limits.max_positions);
  s.difficulty = Difficulty(s);
  return m;
}

// A push space too large to explore counts as the hardest of its kind: a dead share of 1 and a
// trap beside every push. A proof the solver gave up on counts as a million states.
double Difficulty(const LevelStats& s) {
  const double effort = s.effort ? static_cast<double>(*s.effort) : 1e6;
  const double trapped =
      s.trapped_pushes ? static_cast<double>(*s.trapped_pushes) / std::max(1, s.pushes) : 1;
  return std::log10(1 + effort) + 3 * trapped + 2 * s.dead_share.value_or(1) +
         (s.one_at_a_time.value_or(false) ? 0 : 1);
}
