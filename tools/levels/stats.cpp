// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <optional>

#include "core/level.h"
#include "tools/levels/check.h"
#include "tools/levels/level_source.h"
#include "tools/levels/replay.h"

namespace {

// The positions before each push of a solution and the cells it used, played on the grid alone.
struct Trace {
  std::vector<bool> used;  // grid cells the figure or a gem stood on at some time
  // One push of the solution, kept with the position just before it so MeasureLevel can rebuild
  // that position and list the other pushes it offered.
  struct Push {
    std::vector<int> gems;  // grid cells before the push
    int figure = 0;
    int from = 0;  // the pushed gem's cells
    int to = 0;
  };
  // In solution order; its size is the push count.
  std::vector<Push> pushes_made;
  int moves = 0;
  // Empty on success; otherwise the reason the replay stopped, or the gem-off-target message.
  std::string error;
};

Trace TraceSolution(const Grid& grid, const std::string& solution) {
  Trace t;
  // Gem cells count as used from the start, so a gem that never moves still marks its cell.
  t.used.assign(kCells, false);
  std::vector<bool> gem(kCells, false);
  for (int i = 0; i < kCells; ++i) {
    gem[static_cast<size_t>(i)] = HasGem(grid.codes[static_cast<size_t>(i)]);
    if (gem[static_cast<size_t>(i)]) t.used[static_cast<size_t>(i)] = true;
  }
  int figure = PlayerCell(grid);
  if (figure < 0) {
    t.error = "has no player";
    return t;
  }
  t.used[static_cast<size_t>(figure)] = true;
  // A cell the figure may step into or a gem may be pushed into; a negative cell, as for an
  // unknown letter or the grid's edge, is never open.
  auto open = [&](int cell) {
    return cell >= 0 && !IsWall(grid.codes[static_cast<size_t>(cell)]) &&
           !gem[static_cast<size_t>(cell)];
  };
  for (char letter : solution) {
    const std::optional<Direction> d = DirectionOfLetter(letter);
    const int next = d ? Neighbour(grid, figure, *d) : -1;
    const bool push = IsPushLetter(letter);
    // A push needs a gem in the next cell and an open cell beyond it; *d is read only after next
    // >= 0, which needs d to be set.
    if (push && next >= 0 && gem[static_cast<size_t>(next)] && open(Neighbour(grid, next, *d))) {
      std::vector<int> gems;
      for (int i = 0; i < kCells; ++i) {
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
  // Targets come from the starting grid codes, so a gem ending on any target cell counts as
  // placed.
  for (int i = 0; i < kCells; ++i) {
    if (gem[static_cast<size_t>(i)] && !IsTarget(grid.codes[static_cast<size_t>(i)]))
      t.error = "the solution leaves a gem off its target";
  }
  return t;
}

// Ranks from 1, ties given their average: values {5, 3, 5} sort to indices 1, 0, 2, so 3 gets rank
// 1 and both 5s get (1 + 3 - 1) / 2 + 1 = 2.5.
std::vector<double> Ranks(const std::vector<double>& values) {
  std::vector<size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    while (j < order.size() && values[order[j]] == values[order[i]]) ++j;
    for (size_t k = i; k < j; ++k) ranks[order[k]] = (static_cast<double>(i + j) - 1) / 2 + 1;
    i = j;
  }
  return ranks;
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// 1234567 has 7 digits; commas go in at index 4, then 1, giving 1,234,567; three digits or fewer
// stay as they are.
std::string Grouped(uint64_t value) {
  std::string digits = std::to_string(value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<size_t>(i), ",");
  return digits;
}

// The effort of a proof; a search that stopped short proved nothing.
std::optional<uint64_t> Effort(const SolveResult& r) {
  // A result from the any-solution search proves only that a solution exists, so it gives no
  // effort.
  if (r.status != SolveStatus::Solved || !r.optimal) return std::nullopt;
  return r.expanded;
}

// Whether no solution exists after a push, from the push graph or, where it did not fit, from the
// solver; nothing when the solver gave up.
std::optional<bool> Dead(const PushRoom& room, const PushGraph& graph, const PushStep& step,
                         const StatsLimits& limits) {
  // With the whole push graph known, the answer is its alive flag for the position after the push,
  // and the solver is not asked.
  if (graph.complete) return !graph.alive[*graph.positions.Find(step.after.Key())];
  // The figure stands where the gem was.
  const SolveResult r = AskSolver(room.Board(step.after, step.from), SolveMode::AnySolution,
                                  limits.solve_seconds, limits.trap_states);
  // Solved and Unsolvable are proofs either way; time, memory or cancel leave it unknown.
  if (r.status == SolveStatus::Solved) return false;
  if (r.status == SolveStatus::Unsolvable) return true;
  return std::nullopt;
}

}  // namespace

// Fields not named keep the defaults of SolveLimits.
SolveResult AskSolver(const Grid& grid, SolveMode mode, double seconds, uint64_t max_states) {
  return Solve(grid, {.seconds = seconds, .max_states = max_states, .mode = mode});
}

// Searches for a solution that moves gems one at a time: a gem becomes done once another gem is
// pushed, and another gem may start only while the active one sits on a target. True when such an
// order reaches the solved position, false when every reachable state was tried, nothing once more
// than max_positions states are stored.
std::optional<bool> SolvableOneAtATime(const PushRoom& room, uint64_t max_positions) {
  // A gem is untouched, being pushed (at most one), or done and never to move again.
  enum : uint8_t { kUntouched, kActive, kDone };
  struct State {
    PushPosition position;
    std::vector<uint8_t> status;  // of each gem, in the order of position.gems
  };
  // Status bytes are appended to the position key, so one position reached with different gem
  // histories stays separate states.
  auto key = [](const State& s) {
    return s.position.Key() + std::string(s.status.begin(), s.status.end());
  };
  const PushPosition start = room.Start();
  // open is a stack, so the search runs depth-first; the answer does not depend on the order,
  // though which states fill max_positions first does.
  std::vector<State> open{{start, std::vector<uint8_t>(start.gems.size(), kUntouched)}};
  PositionSet seen(2 * start.gems.size() + 1);
  seen.Insert(key(open.front()));
  while (!open.empty()) {
    const State s = std::move(open.back());
    open.pop_back();
    if (room.Solved(s.position)) return true;
    // At most one gem is kActive: each push makes the pushed gem active and turns any other active
    // gem done.
    const auto active = std::find(s.status.begin(), s.status.end(), kActive);
    const bool switch_allowed =
        active == s.status.end() ||
        room.IsTarget(s.position.gems[static_cast<size_t>(active - s.status.begin())]);
    for (const PushStep& step : room.Pushes(s.position)) {
      const size_t moved =
          static_cast<size_t>(std::find(s.position.gems.begin(), s.position.gems.end(), step.from) -
                              s.position.gems.begin());
      // Done gems never move again; the active gem may always be pushed on, an untouched one only
      // when switching is allowed.
      if (s.status[moved] == kDone) continue;
      if (s.status[moved] == kUntouched && !switch_allowed) continue;
      State next{step.after, {}};
      // The new position's gem list may be in another order, so each status is looked up by the
      // cell the gem came from: step.from for the pushed gem, the unchanged cell for the rest.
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
      // Checked after the insert, so the set holds max_positions + 1 states when the search gives
      // up.
      if (seen.Size() > max_positions) return std::nullopt;
      open.push_back(std::move(next));
    }
  }
  return false;
}

// Measures a level along one solution: the trace gives moves, pushes and untouched floor; the push
// graph, or the solver where the graph is too large, counts losing pushes beside each solution
// push; the one-at-a-time search and Difficulty finish the stats.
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
  for (int i = 0; i < kCells; ++i) {
    // Gems count over the whole grid, including any outside the player's room; floor counts only
    // room cells.
    s.gems += HasGem(grid.codes[static_cast<size_t>(i)]);
    if (!room[static_cast<size_t>(i)]) continue;
    ++floor;
    unused += !trace.used[static_cast<size_t>(i)];
  }
  // 40 floor cells with 10 never stood on give 0.25; an empty room gives 0.
  s.unused_floor = floor == 0 ? 0 : static_cast<double>(unused) / floor;

  const PushRoom push_room(grid);
  const PushGraph graph = ExplorePushes(push_room, limits.max_positions);
  // An incomplete graph leaves dead_share empty, which Difficulty counts as 1.
  if (graph.complete) s.dead_share = DeadShare(graph);
  // traps counts losing alternatives over all solution pushes; trapped_pushes counts the solution
  // pushes that had at least one.
  s.traps = 0;
  s.trapped_pushes = 0;
  for (const Trace::Push& made : trace.pushes_made) {
    std::vector<uint8_t> gems;
    // Trace cells are grid indices; PushRoom works on its own room cells, so each is converted
    // first.
    for (int g : made.gems) gems.push_back(static_cast<uint8_t>(push_room.RoomCell(g)));
    int traps = 0;
    for (const PushStep& step :
         push_room.Pushes(push_room.Position(gems, push_room.RoomCell(made.figure)))) {
      const bool own =
          step.from == push_room.RoomCell(made.from) && step.to == push_room.RoomCell(made.to);
      if (own) continue;  // the solution goes on from there
      const std::optional<bool> dead = Dead(push_room, graph, step, limits);
      // One unknown answer makes both counts unknown, and the check below then ends the outer
      // loop.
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
std::optional<int> IdleGems(const Grid& grid, const SolveResult& optimum, double solve_seconds) {
  if (optimum.status != SolveStatus::Solved || !optimum.optimal) return std::nullopt;
  int idle = 0;
  for (int i = 0; i < kCells; ++i) {
    const uint8_t code = grid.codes[static_cast<size_t>(i)];
    // A gem off its target moves in every solution.
    if (!HasGem(code) || !IsTarget(code)) continue;
    // Walling the cell removes the gem and its target together, so the rest of the level is solved
    // without them.
    Grid walled = grid;
    walled.codes[static_cast<size_t>(i)] = Cell::Wall;
    const SolveResult r =
        AskSolver(walled, SolveMode::MoveOptimal, solve_seconds, SolveLimits{}.max_states);
    // Unsolvable without it means the gem is needed, so it is not idle.
    if (r.status == SolveStatus::Unsolvable) continue;
    // One walled solve that gives up makes the whole count unknown.
    if (r.status != SolveStatus::Solved || !r.optimal) return std::nullopt;
    idle += r.moves == optimum.moves && r.pushes == optimum.pushes;
  }
  return idle;
}

// Sums log10(1 + effort), 3 times the share of trapped pushes, 2 times the dead share, and 1
// unless the level solves one gem at a time. Effort 999, 2 of 8 pushes trapped, dead share 0.4 and
// one at a time possible give 3 + 0.75 + 0.8 + 0 = 4.55.
double Difficulty(const LevelStats& s) {
  const double effort = s.effort ? static_cast<double>(*s.effort) : 1e6;
  // Unknown trap and dead shares count as 1, an unknown one-at-a-time as no; max(1, pushes) keeps
  // a pushless level from dividing by zero.
  const double trapped =
      s.trapped_pushes ? static_cast<double>(*s.trapped_pushes) / std::max(1, s.pushes) : 1;
  return std::log10(1 + effort) + 3 * trapped + 2 * s.dead_share.value_or(1) +
         (s.one_at_a_time.value_or(false) ? 0 : 1);
}

// Spearman's coefficient as the Pearson correlation of average ranks; a and b must have equal
// length. Average ranks of n values always sum to n(n + 1) / 2, so both means are (n + 1) / 2.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
  const std::vector<double> ra = Ranks(a), rb = Ranks(b);
  const double n = static_cast<double>(a.size());
  const double mean = (n + 1) / 2;
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += (ra[i] - mean) * (rb[i] - mean);
    aa += (ra[i] - mean) * (ra[i] - mean);
    bb += (rb[i] - mean) * (rb[i] - mean);
  }
  // All-equal values have no rank spread, so 0 is returned instead of dividing by zero.
  return aa == 0 || bb == 0 ? 0 : ab / std::sqrt(aa * bb);
}

std::string StatsTable(const std::vector<StatsRow>& rows, bool csv) {
  const std::vector<std::string> header = {
      "#",         "Title",  "Gems",       "Idle gems",  "Moves",          "Pushes",
      "Effort",    "Unused", "Moves/push", "Dead share", "Traps (pushes)", "One at a time",
      "Difficulty"};
  auto dash = [](const auto& value, auto show) { return value ? show(*value) : std::string("-"); };
  std::vector<std::vector<std::string>> cells;
  std::vector<double> numbers, difficulties;
  for (const StatsRow& row : rows) {
    const LevelStats& s = row.stats;
    numbers.push_back(row.number);
    difficulties.push_back(s.difficulty);
    std::string traps = "-";
    // Total losing alternatives, then in brackets the number of solution pushes that had any.
    if (s.traps) traps = std::to_string(*s.traps) + " (" + std::to_string(*s.trapped_pushes) + ")";
    // Effort gets thousands separators only in markdown, so CSV keeps a plain number; Moves/push
    // shows "-" for a level with no pushes.
    cells.push_back(
        {std::to_string(row.number), row.title, std::to_string(s.gems),
         dash(s.idle_gems, [](int n) { return std::to_string(n); }), std::to_string(s.moves),
         std::to_string(s.pushes),
         dash(s.effort, [&](uint64_t e) { return csv ? std::to_string(e) : Grouped(e); }),
         Fixed(s.unused_floor, 2),
         s.pushes > 0 ? Fixed(static_cast<double>(s.moves) / s.pushes, 1) : "-",
         dash(s.dead_share, [](double v) { return Fixed(v, 2); }), traps,
         dash(s.one_at_a_time, [](bool v) { return std::string(v ? "yes" : "no"); }),
         Fixed(s.difficulty, 2)});
  }
  std::string out;
  if (csv) {
    // A field with a comma or quote is wrapped in quotes with each quote doubled: say "hi", x
    // becomes "say ""hi"", x".
    auto quoted = [](const std::string& field) {
      if (field.find_first_of(",\"") == std::string::npos) return field;
      std::string q = "\"";
      for (char c : field) q += c == '"' ? std::string("\"\"") : std::string(1, c);
      return q + "\"";
    };
    cells.insert(cells.begin(), header);
    for (const auto& line : cells) {
      for (size_t i = 0; i < line.size(); ++i) out += (i ? "," : "") + quoted(line[i]);
      out += '\n';
    }
    return out;
  }
  auto markdown = [](const std::vector<std::string>& line) {
    std::string text = "|";
    for (const auto& cell : line) text += " " + cell + " |";
    return text + '\n';
  };
  out += markdown(header);
  // Number right-aligned, title left, and the other eleven columns right, one marker per header
  // column.
  out += "|--:|:--|";
  for (size_t i = 2; i < header.size(); ++i) out += "--:|";
  out += '\n';
  for (const auto& line : cells) out += markdown(line);
  // Positive values mean difficulty rises with level number; fewer than two rows give "-".
  out += "\nRank correlation (Spearman) of difficulty with level number: " +
         (rows.size() < 2 ? "-" : Fixed(RankCorrelation(difficulties, numbers), 2)) + '\n';
  return out;
}

// Each level's shape is checked, the level is written into scratch_dir and replayed there with its
// own solution, and only then proven and measured. Problems become errors prefixed with the
// level's name and leave that level out of the rows; a source that does not parse returns its
// errors alone.
StatsReading StatsOfSource(const std::string& text, const std::filesystem::path& scratch_dir,
                           const StatsLimits& limits) {
  StatsReading reading;
  const SourceReading source = ReadLevelSource(text);
  reading.errors = source.errors;
  if (!reading.errors.empty()) return reading;
  for (size_t i = 0; i < source.levels.size(); ++i) {
    const SourceLevel& level = source.levels[i];
    const int number = static_cast<int>(i + 1);
    const std::string name = "level " + std::to_string(number) + " \"" + level.title + "\"";
    std::vector<std::string> problems = CheckGridShape(level.grid);
    if (problems.empty()) {
      // Named by level number, which ReplayLevel is given with the directory.
      std::ofstream out(scratch_dir / ("level" + std::to_string(number)), std::ios::binary);
      out << FileFromGrid(level.grid);
      if (!out) problems.push_back("cannot write it to " + scratch_dir.string() + " to replay it");
    }
    if (problems.empty()) {
      const ReplayResult replay = ReplayLevel(scratch_dir, number, level.solution);
      if (!replay.solved) problems.push_back("the solution does not replay: " + replay.error);
    }
    for (const auto& problem : problems) reading.errors.push_back(name + ": " + problem);
    if (!problems.empty()) continue;
    // The proof feeds only effort and idle gems; moves and pushes come from the level's own
    // solution.
    const SolveResult proof = AskSolver(level.grid, SolveMode::MoveOptimal, limits.solve_seconds,
                                        SolveLimits{}.max_states);
    Measured m = MeasureLevel(level.grid, level.solution, Effort(proof), limits);
    m.stats.idle_gems = IdleGems(level.grid, proof, limits.solve_seconds);
    reading.rows.push_back({number, level.title, m.stats});
  }
  return reading;
}

// A bare level file carries no solution, so the solver's own is traced and measured.
StatsReading StatsOfLevelFile(const std::string& bytes, int number, const std::string& title,
                              const StatsLimits& limits) {
  StatsReading reading;
  const auto grid = GridFromFile(bytes);
  if (!grid) {
    reading.errors.push_back("is " + std::to_string(bytes.size()) +
                             " bytes long; a level file needs at least " +
                             std::to_string(kLevelBytes));
    return reading;
  }
  reading.errors = CheckGridShape(*grid);
  if (!reading.errors.empty()) return reading;
  const SolveResult r =
      AskSolver(*grid, SolveMode::MoveOptimal, limits.solve_seconds, SolveLimits{}.max_states);
  // Any status but Solved, giving up included, stops here with Verdict's text.
  if (r.status != SolveStatus::Solved) {
    reading.errors.push_back(std::string("has no solution to measure: ") + Verdict(r));
    return reading;
  }
  Measured m = MeasureLevel(*grid, r.solution, Effort(r), limits);
  m.stats.idle_gems = IdleGems(*grid, r, limits.solve_seconds);
  reading.rows.push_back({number, title, m.stats});
  return reading;
}
