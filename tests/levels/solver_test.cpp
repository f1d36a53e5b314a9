// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <queue>
#include <tuple>

#include "core/hint_search.h"
#include "core/level.h"
#include "core/move_rules.h"
#include "solver/plain_text.h"
#include "tests/levels/board_helpers.h"
#include "tests/support/temp_dir.h"
#include "tools/levels/replay.h"

namespace {

// The game's layers for a grid, as the level start leaves them.
struct Played {
  Start s;
  int px = 0, py = 0;
  int gems = 0;
};

Played Load(const Grid& grid) {
  TempDir dir;
  dir.Write("level1", FileFromGrid(grid));
  Played p;
  p.s.ProgramDir = dir.path();
  p.s.Level = 1;
  LoadLevel(p.s);
  for (int p_ = kFirstCell; p_ <= kLastCell; ++p_) {
    const int code = CodeAt(p.s.Terrain, p_);
    p.gems += HoldsGem(code);
    if (HoldsPlayer(code)) {
      p.px = kGridLeft + (p_ - kFirstCell) % kColumns * kCellSize;
      p.py = kGridTop + (p_ - kFirstCell) / kColumns * kCellSize;
    }
  }
  NormaliseTerrain(p.s);
  return p;
}

bool AllPlaced(const Start& s, int gems) {
  int placed = 0;
  for (int p = kFirstCell; p <= kLastCell; ++p)
    placed += CodeAt(s.Terrain, p) == 3 && CodeAt(s.Objects, p) == 4;
  return placed == gems;
}

// The best (moves, pushes) by a search over every single move the game's rules allow: slow,
// but sure, for boards of a few cells. By default the fewest moves, then the fewest pushes;
// with `pushes_first` the fewest pushes, then the fewest moves (the pair stays (moves, pushes)).
std::optional<std::pair<int, int>> OracleBest(const Grid& grid, bool pushes_first = false) {
  Played start = Load(grid);
  using State = std::tuple<std::string, int, int>;
  std::map<State, std::pair<int, int>> best;
  // Dijkstra on the mode's order; every move costs at least one in it.
  auto order = [pushes_first](std::pair<int, int> c) {
    return pushes_first ? std::pair<int, int>{c.second, c.first} : c;
  };
  using Entry = std::pair<std::pair<int, int>, State>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  const State first{start.s.Objects, start.px, start.py};
  best[first] = {0, 0};
  queue.push({order({0, 0}), first});
  // One Start serves every state: copying it would copy its whole History.
  Start& s = start.s;
  while (!queue.empty()) {
    const auto [ordered, at] = queue.top();
    queue.pop();
    if (order(best[at]) != ordered) continue;  // reached more cheaply since
    const auto [moves, pushes] = best[at];
    const auto& [objects, px, py] = at;
    s.Objects = objects;
    if (AllPlaced(s, start.gems)) return best[at];
    for (Direction d : kDirections) {
      s.Objects = objects;
      const MoveKind kind = FindMove(s, px, py, d);
      if (kind == MoveKind::None) continue;
      const DirectionInfo& i = Info(d);
      if (kind == MoveKind::Push) MoveObject(s, px + i.dx, py + i.dy, px + 2 * i.dx, py + 2 * i.dy);
      const State key{s.Objects, px + i.dx, py + i.dy};
      const std::pair<int, int> cost{moves + 1, pushes + (kind == MoveKind::Push)};
      const auto found = best.find(key);
      if (found == best.end() || order(cost) < order(found->second)) {
        best[key] = cost;
        queue.push({order(cost), key});
      }
    }
  }
  return std::nullopt;
}

struct SolverCase {
  std::string name;
  std::vector<std::string> rows;
  SolveStatus status;
  int moves = -1;  // worked out by hand; -1 leaves the count to the search over single moves
  int pushes = -1;
  bool refused_at_once = false;  // a deadlock the solver must see before searching
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

const SolverCase kCases[] = {
    {"OnePush", {"#####", "#@$.#", "#####"}, SolveStatus::Solved, 1, 1},
    {"AlreadySolved", {"#####", "#@*.#", "#####"}, SolveStatus::Solved, 0, 0},
    {"WalkAroundTheGem",
     {"#######", "#     #", "#.@$  #", "#     #", "#######"},
     SolveStatus::Solved,
     6,
     2},
    // Up is a dead end for the gem: down first, then round the pillar to push it along.
    {"DetourRoundThePillars",
     {"########", "#      #", "# #$#  #", "#  @  .#", "########"},
     SolveStatus::Solved,
     16,
     4},
    {"TwoGemsInARow", {"#######", "#.    #", "#.$$@ #", "#     #", "#######"}, SolveStatus::Solved},
    {"TwoGemsTwoTargets",
     {"#######", "#.   .#", "# $ $ #", "#  @  #", "#######"},
     SolveStatus::Solved},
    {"GemInCorner",
     {"######", "#$   #", "#  @.#", "######"},
     SolveStatus::Unsolvable,
     -1,
     -1,
     true},
    {"GemAlongBareWall",
     {"#######", "#  $  #", "#     #", "# @ . #", "#######"},
     SolveStatus::Unsolvable,
     -1,
     -1,
     true},
    {"TwoGemsFrozenTogether",
     {"########", "#.$$  .#", "#      #", "# @    #", "########"},
     SolveStatus::Unsolvable,
     -1,
     -1,
     true},
    {"FrozenSquare",
     {"########", "#      #", "# $$ . #", "# $$ ..#", "#@   . #", "########"},
     SolveStatus::Unsolvable,
     -1,
     -1,
     true},
    {"MoreGemsThanTargets",
     {"#######", "#  .  #", "# $ $ #", "#  @  #", "#######"},
     SolveStatus::Unsolvable},
    // Frozen gems are fine on targets: the last push closes a square of them.
    {"LastGemClosesASquareOnTargets",
     {"#######", "#**   #", "#*.$ @#", "#######"},
     SolveStatus::Solved,
     2,
     1},
    {"SquareBuiltOnTargets",
     {"#######", "#*.$  #", "#.. $ #", "# $  @#", "#     #", "#######"},
     SolveStatus::Solved},
    // Side by side the gems block each other one way only; the way across stays open.
    {"PairStillMovesAcross",
     {"#######", "#     #", "# $$  #", "#     #", "# .. @#", "#######"},
     SolveStatus::Solved},
    // A gem frozen in its corner on a target does not make the room lost.
    {"BesideAFrozenGemOnTarget",
     {"######", "#*   #", "#  $ #", "#.  @#", "######"},
     SolveStatus::Solved},
    // Fewest moves push the gem four times; two pushes need a walk round it.
    {"PushesOrMoves",
     {"#######", "# # # #", "# .   ##", "#@ $   #", "# #   ##", "##    #", " ######"},
     SolveStatus::Solved,
     9,
     4},
    // The player can reach only the side of the gem that pushes it away from the target.
    {"PlayerOnTheWrongSide",
     {"#######", "#@. $ #", "#######"},
     SolveStatus::Unsolvable,
     -1,
     -1,
     true},
    // The way behind the gem is a loop of twelve steps.
    {"WalkRoundTheLoop",
     {"#########", "#@. $   #", "### ### #", "  #     #", "  #######"},
     SolveStatus::Solved,
     14,
     2},
    // The gem in the doorway can only go in, and then it blocks the gem inside for good.
    {"CorralDoorBlocked",
     {"#########", "#@  #   #", "#   $ $.#", "#   #  .#", "#########"},
     SolveStatus::Unsolvable},
    // The same door, but the gem inside can still be reached once the door gem has gone in.
    {"CorralDoorOpens",
     {"#########", "#@  #   #", "#   $  .#", "#   # $.#", "#########"},
     SolveStatus::Solved},
};

class SolverTable : public ::testing::TestWithParam<SolverCase> {};

// The game itself plays `result` to the end on `grid`, in `result.moves` moves where
// `count_moves`.
void ExpectTheGameSolves(const Grid& grid, const SolveResult& result, bool count_moves) {
  TempDir dir;
  dir.Write("level1", FileFromGrid(grid));
  const ReplayResult replay = ReplayLevel(dir.path(), 1, result.solution);
  EXPECT_TRUE(replay.solved) << result.solution << ": " << replay.error;
  if (count_moves) {
    EXPECT_EQ(replay.moves, result.moves);
  }
}

TEST_P(SolverTable, FindsTheBestSolutionTheGameAccepts) {
  const SolverCase& c = GetParam();
  const Grid grid = BoardFromRows(c.rows);
  const SolveResult result = Solve(grid, {.seconds = 30});
  ASSERT_EQ(result.status, c.status) << StatusName(result.status);
  if (c.refused_at_once) {
    EXPECT_EQ(result.expanded, 0u);
  }
  const auto oracle = OracleBest(grid);
  if (c.status != SolveStatus::Solved) {
    EXPECT_FALSE(oracle.has_value());
    return;
  }
  ASSERT_TRUE(oracle.has_value());
  EXPECT_EQ(result.moves, oracle->first);
  EXPECT_EQ(result.pushes, oracle->second);
  if (c.moves >= 0) {
    EXPECT_EQ(result.moves, c.moves);
    EXPECT_EQ(result.pushes, c.pushes);
  }
  ExpectTheGameSolves(grid, result, true);
}

// Fewest pushes, then fewest moves, as the search over single moves finds them.
TEST_P(SolverTable, PushOptimalModeFindsTheFewestPushes) {
  const SolverCase& c = GetParam();
  const Grid grid = BoardFromRows(c.rows);
  const SolveResult result = Solve(grid, {.seconds = 30, .mode = SolveMode::PushOptimal});
  ASSERT_EQ(result.status, c.status) << StatusName(result.status);
  EXPECT_EQ(result.mode, SolveMode::PushOptimal);
  if (c.status != SolveStatus::Solved) return;
  EXPECT_TRUE(result.optimal);
  const auto oracle = OracleBest(grid, true);
  ASSERT_TRUE(oracle.has_value());
  EXPECT_EQ(result.pushes, oracle->second);
  EXPECT_EQ(result.moves, oracle->first);
  ExpectTheGameSolves(grid, result, true);
}

// Without the move count the player's place is reduced to its area; the solution must still
// spell out every step the game needs.
TEST_P(SolverTable, AnySolutionModeAgreesOnSolvability) {
  const SolverCase& c = GetParam();
  const Grid grid = BoardFromRows(c.rows);
  const SolveResult result = Solve(grid, {.seconds = 30, .mode = SolveMode::AnySolution});
  ASSERT_EQ(result.status, c.status) << StatusName(result.status);
  if (c.status != SolveStatus::Solved) return;
  ExpectTheGameSolves(grid, result, false);
}

// The estimate the search counts on must never pass the true optimum, or it could miss it.
TEST_P(SolverTable, LowerBoundNeverExceedsTheOptimum) {
  const SolverCase& c = GetParam();
  const Grid grid = BoardFromRows(c.rows);
  const Bound bound = LowerBound(grid);
  const auto oracle = OracleBest(grid);
  if (!oracle) GTEST_SKIP() << "no solution to compare with";
  EXPECT_LE(bound.moves, oracle->first);
  EXPECT_LE(bound.pushes, oracle->second);
  // Nor may the pushes pass the fewest pushes of any solution, however long.
  const auto fewest_pushes = OracleBest(grid, true);
  ASSERT_TRUE(fewest_pushes.has_value());
  EXPECT_LE(bound.pushes, fewest_pushes->second);
}

// Boards where the estimate is the answer: it counts the walk to the first push as well as
// every push.
TEST(LowerBound, CountsTheWalkToTheFirstPush) {
  const struct {
    std::vector<std::string> rows;
    int moves, pushes;
  } cases[] = {
      {{"#######", "#@  $.#", "#######"}, 3, 1},
      {{"#########", "#@  $  .#", "#########"}, 5, 3},
      {{"#######", "#** @ #", "#######"}, 0, 0},
      // The gem can only be pushed from the right, which is twelve steps round the loop: the
      // walk to the nearest cell beside a gem counts, not only to the nearest push.
      {{"#########", "#@. $   #", "### ### #", "  #     #", "  #######"}, 14, 2},
  };
  for (const auto& c : cases) {
    const Bound bound = LowerBound(BoardFromRows(c.rows));
    EXPECT_EQ(bound.moves, c.moves) << c.rows[1];
    EXPECT_EQ(bound.pushes, c.pushes) << c.rows[1];
  }
}

// The search matches a position's gems to targets once and fits each push's moved gem into that
// matching; every child must get the bound a matching made afresh gives it. Boards with spare
// targets too, where the targets no gem takes must stay in the matching.
TEST(LowerBound, EachPushFitsItsGemIntoTheParentsMatchingExactly) {
  const std::vector<std::vector<std::string>> boards = {
      {"#########", "#.  .   #", "# $ $ $ #", "#  . @. #", "#########"},
      {"########", "#. #  .#", "# $  $ #", "#.  # @#", "#   . ##", "########"},
      {"#######", "#.. . #", "# $$$ #", "#  $  #", "#. @ .#", "#######"},
      {"##########", "#....#   #", "#.. $  $ #", "###  $$  #", "  # $  $ #", "  #    @ #",
       "  ########"},
  };
  for (const auto& rows : boards) {
    // Breadth first over the positions the pushes reach, up to a few thousand of them.
    std::map<std::vector<uint8_t>, bool> seen;
    std::queue<Grid> next;
    next.push(BoardFromRows(rows));
    int checked = 0;
    while (!next.empty() && seen.size() < 1500) {
      const Grid grid = next.front();
      next.pop();
      if (!seen.emplace(grid.codes, true).second) continue;
      const std::vector<Grid> children = PushesFrom(grid);
      for (const PushBound& push : BoundsAfterPushes(grid)) {
        const auto child = std::find_if(children.begin(), children.end(), [&](const Grid& c) {
          return HasGem(c.codes[static_cast<size_t>(push.to)]) &&
                 !HasGem(c.codes[static_cast<size_t>(push.from)]);
        });
        ASSERT_NE(child, children.end()) << rows[1];
        const Bound fresh = LowerBound(*child);
        ASSERT_EQ(push.bound.pushes, fresh.pushes) << rows[1] << " after " << checked;
        ASSERT_EQ(push.bound.moves, fresh.moves) << rows[1] << " after " << checked;
        ++checked;
        next.push(*child);
      }
    }
    EXPECT_GT(checked, 100) << rows[1];
  }
}

TEST(Solver, StopsAtTheStateBound) {
  const Grid grid =
      BoardFromRows({"#########", "#.   .  #", "# $ $ $ #", "#  @  . #", "#########"});
  const SolveResult result = Solve(grid, {.seconds = 30, .max_states = 5});
  EXPECT_EQ(result.status, SolveStatus::OutOfMemory);
  EXPECT_LE(result.stored, 5u + 4u * 3u);  // one expansion may add a state per push
}

TEST(Solver, StopsAtTheMemoryLimit) {
  const Grid grid =
      BoardFromRows({"#########", "#.   .  #", "# $ $ $ #", "#  @  . #", "#########"});
  ASSERT_EQ(Solve(grid).status, SolveStatus::Solved);
  const SolveResult result = Solve(grid, {.max_megabytes = 0.1});
  EXPECT_EQ(result.status, SolveStatus::OutOfMemory);
  EXPECT_GT(result.megabytes, 0.1);
  EXPECT_EQ(result.expanded, 1u);  // the tables alone pass it at the first look
}

// What korvalith-levels prints: the four answers a search can give.
TEST(Solver, VerdictSaysWhatWasProven) {
  const Grid solvable = BoardFromRows({"#######", "#.   .#", "# $ $ #", "#  @  #", "#######"});
  const Grid unsolvable = BoardFromRows({"######", "#$   #", "#  @.#", "######"});
  const Grid bigger =
      BoardFromRows({"#########", "#.   .  #", "# $ $ $ #", "#  @  . #", "#########"});
  const struct {
    const char* name;
    SolveResult result;
    const char* verdict;
  } cases[] = {
      {"move-optimal", Solve(solvable), "optimal (proven)"},
      {"push-optimal", Solve(solvable, {.mode = SolveMode::PushOptimal}), "optimal (proven)"},
      {"any solution", Solve(solvable, {.mode = SolveMode::AnySolution}),
       "solved (not proven optimal)"},
      {"no solution", Solve(unsolvable), "unsolvable (proven)"},
      {"state cap", Solve(bigger, {.max_states = 5}), "gave up (time or memory)"},
      {"memory limit", Solve(bigger, {.max_megabytes = 0.1}), "gave up (time or memory)"},
  };
  for (const auto& c : cases) EXPECT_STREQ(Verdict(c.result), c.verdict) << c.name;
}

// A search that meets a proven line stops only once nothing else could be shorter: from every
// position one push off the best solution, the answer is still the fewest moves (and pushes)
// the search over single moves finds, and it plays under the rules.
TEST_P(SolverTable, MeetingAProvenLineKeepsTheAnswerBest) {
  const SolverCase& c = GetParam();
  const Grid start = BoardFromRows(c.rows);
  const SolveResult best = Solve(start);
  if (best.status != SolveStatus::Solved || best.pushes < 2) GTEST_SKIP() << "no line to leave";
  ProvenLines lines;
  ASSERT_TRUE(lines.Add(start, best.solution));
  Grid on_line = start;
  for (char letter : best.solution) {
    if (letter >= 'A' && letter <= 'Z') {
      for (const Grid& off : PushesFrom(on_line)) {
        const auto oracle = OracleBest(off);
        const SolveResult r = Solve(off, {.proven = &lines});
        ASSERT_EQ(r.status == SolveStatus::Solved, oracle.has_value());
        if (!oracle) continue;
        EXPECT_EQ(std::make_pair(r.moves, r.pushes), *oracle) << r.solution;
        Grid played = off;
        for (char move : r.solution) ASSERT_TRUE(PlayMove(played, move)) << r.solution;
        EXPECT_TRUE(AllPlaced(played)) << r.solution;
      }
    }
    ASSERT_TRUE(PlayMove(on_line, letter));
  }
}

// The hint asked on and one push off the best line, with that line at hand: a proven answer is
// the first push of a solution with the fewest moves from there, and the whole of it plays.
TEST_P(SolverTable, ProvenHintsAreTheOptimumOnAndOffTheLine) {
  const SolverCase& c = GetParam();
  const Grid start = BoardFromRows(c.rows);
  const SolveResult best = Solve(start);
  if (best.status != SolveStatus::Solved || best.pushes < 1) GTEST_SKIP() << "no line to follow";
  ProvenLines lines;
  ASSERT_TRUE(lines.Add(start, best.solution));
  std::vector<Grid> positions;
  Grid on_line = start;
  for (char letter : best.solution) {
    if (letter >= 'A' && letter <= 'Z') {
      positions.push_back(on_line);
      for (const Grid& off : PushesFrom(on_line)) positions.push_back(off);
    }
    ASSERT_TRUE(PlayMove(on_line, letter));
  }
  const std::atomic<bool> never{false};
  for (const Grid& position : positions) {
    const Hint hint = FindHint(position, never, {}, &lines);
    const auto oracle = OracleBest(position);
    if (!oracle) {
      EXPECT_EQ(hint.kind, Hint::Kind::Unsolvable);
      continue;
    }
    ASSERT_EQ(hint.kind, Hint::Kind::Proven);
    EXPECT_EQ(hint.total, oracle->first);
    EXPECT_EQ(hint.line.substr(0, hint.moves.size()), hint.moves);
    Grid played = position;
    for (char move : hint.line) ASSERT_TRUE(PlayMove(played, move)) << hint.line;
    EXPECT_TRUE(AllPlaced(played)) << hint.line;
    EXPECT_EQ(static_cast<int>(hint.line.size()), hint.total);
  }
}

// The game refuses a level without gems, so the table above, checked against the game, cannot
// hold one; the solver still answers it with the empty line in every mode.
TEST(Solver, ABoardWithoutGemsIsSolvedByTheEmptyLine) {
  const Grid grid = BoardFromRows({"#####", "#@ .#", "#####"});
  for (SolveMode mode : {SolveMode::MoveOptimal, SolveMode::PushOptimal, SolveMode::AnySolution}) {
    const SolveResult result = Solve(grid, {.seconds = 30, .mode = mode});
    EXPECT_EQ(result.status, SolveStatus::Solved);
    EXPECT_EQ(result.solution, "");
    EXPECT_EQ(result.moves, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, SolverTable, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace

TEST(Solver, StopsWhenCancelled) {
  const Grid grid = BoardFromRows({"################", "#              #", "#  $   $  ...  #",
                                   "#      @   ..  #", "#  $   $     . #", "#    $   $     #",
                                   "#              #", "################"});
  const std::atomic<bool> cancel{true};
  const SolveResult result = Solve(grid, {.seconds = 30, .cancel = &cancel});
  EXPECT_EQ(result.status, SolveStatus::Cancelled);
  EXPECT_STREQ(Verdict(result), "cancelled");
  EXPECT_LE(result.expanded, 4096u);
}

// A state is left unsearched by the move-optimal search only where a twin reached more cheaply
// (the same gems, the figure a walk away) covers it; on these boards some are, and the answers
// are still what the search over single moves finds.
TEST(Solver, TwinsLeftUnsearchedKeepTheAnswerBest) {
  const std::vector<std::string> boards[] = {
      {"#######", "#.   .#", "# $ $ #", "#  @  #", "#######"},
      {"#########", "#.   .  #", "# $ $ $ #", "#  @  . #", "#########"},
      {"#######", "#     #", "# $$  #", "#     #", "# .. @#", "#######"},
      {"########", "#.  $  #", "# ## $ #", "#.   @ #", "########"},
  };
  for (const auto& rows : boards) {
    const Grid start = BoardFromRows(rows);
    EXPECT_GT(Solve(start, {.seconds = 30}).covered, 0u) << rows[2];
    // The start and every position its first pushes lead to.
    std::vector<Grid> positions = PushesFrom(start);
    positions.push_back(start);
    for (const Grid& grid : positions) {
      const SolveResult r = Solve(grid, {.seconds = 30});
      const auto oracle = OracleBest(grid);
      ASSERT_EQ(r.status == SolveStatus::Solved, oracle.has_value()) << rows[2];
      if (oracle) {
        EXPECT_EQ(std::make_pair(r.moves, r.pushes), *oracle) << rows[2];
      }
    }
  }
}

// The two optimal modes part on this board: the fewest moves push four times, the fewest pushes
// walk round the gem; the search over single moves agrees with both.
TEST(SolverModes, MoveAndPushOptimalDiffer) {
  const Grid grid = BoardFromRows(
      {"#######", "# # # #", "# .   ##", "#@ $   #", "# #   ##", "##    #", " ######"});
  const SolveResult by_moves = Solve(grid, {.mode = SolveMode::MoveOptimal});
  const SolveResult by_pushes = Solve(grid, {.mode = SolveMode::PushOptimal});
  const SolveResult any = Solve(grid, {.mode = SolveMode::AnySolution});
  EXPECT_EQ(std::make_pair(by_moves.moves, by_moves.pushes), std::make_pair(9, 4));
  EXPECT_EQ(std::make_pair(by_pushes.moves, by_pushes.pushes), std::make_pair(11, 2));
  EXPECT_EQ(OracleBest(grid), std::make_optional(std::make_pair(9, 4)));
  EXPECT_EQ(OracleBest(grid, true), std::make_optional(std::make_pair(11, 2)));
  EXPECT_STREQ(ModeName(by_moves.mode), "move-optimal");
  EXPECT_STREQ(ModeName(by_pushes.mode), "push-optimal");
  EXPECT_STREQ(ModeName(any.mode), "any solution");
  EXPECT_STREQ(Verdict(by_moves), "optimal (proven)");
  EXPECT_STREQ(Verdict(by_pushes), "optimal (proven)");
  EXPECT_STREQ(Verdict(any), "solved (not proven optimal)");
  EXPECT_FALSE(any.optimal);
}

namespace {

struct PruningCase {
  std::string name;
  std::vector<std::string> rows;
  bool lost;  // what the corral test must say
};

void PrintTo(const PruningCase& c, std::ostream* os) { *os << c.name; }

// Positions the older checks (dead cells, frozen gems, the matching) let through, each beside a
// look-alike that can still be solved. The search over single moves settles which is which.
const PruningCase kPruningCases[] = {
    // The doorway gem can only go in, where it stops before the gem inside, and she stays out.
    {"DoorGemStopsBeforeTheGemInside",
     {"#########", "#@  #   #", "#   $ $.#", "#   #  .#", "#########"},
     true},
    {"DoorGemGoesInAndSheFollows",
     {"#########", "#@  #   #", "#   $  .#", "#   # $.#", "#########"},
     false},
    // A gem pushed against the wall of a room she cannot enter any more, whose gem is not in
    // its place yet.
    {"LockedOutOfAnUnfinishedRoom",
     {"#######", "#@    #", "# #$# #", "# #.$.#", "#  #  #", "#######"},
     true},
    {"LockedOutOfAFinishedRoom",
     {"#######", "#@    #", "# #$# #", "# #.*.#", "#  #  #", "#######"},
     false},
};

class PruningTable : public ::testing::TestWithParam<PruningCase> {};

TEST_P(PruningTable, CorralTestRefusesOnlyLostPositions) {
  const PruningCase& c = GetParam();
  const Grid grid = BoardFromRows(c.rows);
  // The ground truth, from every single move the rules allow.
  ASSERT_EQ(OracleBest(grid).has_value(), !c.lost);
  EXPECT_EQ(CorralDeadlock(grid), c.lost);
  // The older checks do not see it: the estimate at the start is finite.
  EXPECT_LT(LowerBound(grid).moves, 1 << 20);
  const SolveResult result = Solve(grid, {.seconds = 30});
  EXPECT_EQ(result.status, c.lost ? SolveStatus::Unsolvable : SolveStatus::Solved);
}

INSTANTIATE_TEST_SUITE_P(Boards, PruningTable, ::testing::ValuesIn(kPruningCases),
                         [](const auto& test) { return test.param.name; });

// Sound: no position a solution passes through is refused, on every solvable board above.
TEST(Pruning, NeverRefusesAPositionOnTheWayToASolution) {
  std::vector<std::vector<std::string>> boards;
  for (const SolverCase& c : kCases) {
    if (c.status == SolveStatus::Solved) boards.push_back(c.rows);
  }
  for (const PruningCase& c : kPruningCases) {
    if (!c.lost) boards.push_back(c.rows);
  }
  for (const auto& rows : boards) {
    Grid grid = BoardFromRows(rows);
    const SolveResult result = Solve(grid, {.mode = SolveMode::PushOptimal});
    ASSERT_EQ(result.status, SolveStatus::Solved) << rows[1];
    EXPECT_FALSE(CorralDeadlock(grid)) << rows[1];
    for (char move : result.solution) {
      ASSERT_TRUE(PlayMove(grid, move)) << rows[1];
      EXPECT_FALSE(CorralDeadlock(grid)) << rows[1] << " after " << move;
      EXPECT_TRUE(OracleBest(grid).has_value());
    }
  }
}

// The door board is refused at the start, before any search, in every mode.
TEST(Pruning, RefusedPositionsAreCounted) {
  const Grid grid =
      BoardFromRows({"#########", "#@  #   #", "#   $ $.#", "#   #  .#", "#########"});
  for (SolveMode mode : {SolveMode::MoveOptimal, SolveMode::PushOptimal, SolveMode::AnySolution}) {
    const SolveResult result = Solve(grid, {.mode = mode});
    EXPECT_EQ(result.status, SolveStatus::Unsolvable) << ModeName(mode);
    EXPECT_GT(result.pruned, 0u) << ModeName(mode);
    EXPECT_EQ(result.expanded, 0u) << ModeName(mode);
  }
}

// A square of two gems and two walls (or four gems) off the targets is frozen for good; the
// same square on targets is no loss.
TEST(Pruning, SquaresOfGemsAndWalls) {
  const struct {
    std::vector<std::string> rows;
    SolveStatus status;
  } cases[] = {
      {{"#######", "#     #", "# $$  #", "# ##  #", "# ..  #", "#@    #", "#######"},
       SolveStatus::Unsolvable},
      {{"#######", "#     #", "# **  #", "# ##  #", "#  $. #", "#@    #", "#######"},
       SolveStatus::Solved},
  };
  for (const auto& c : cases) {
    const Grid grid = BoardFromRows(c.rows);
    const SolveResult result = Solve(grid);
    EXPECT_EQ(result.status, c.status) << c.rows[2];
    EXPECT_EQ(OracleBest(grid).has_value(), c.status == SolveStatus::Solved) << c.rows[2];
    if (c.status == SolveStatus::Unsolvable) {
      EXPECT_EQ(result.expanded, 0u) << c.rows[2];
    }
  }
}

}  // namespace

namespace {

// A room of w x h cells inside its walls, the figure, a gem and its target in the first row.
Grid OpenRoom(int w, int h) {
  std::vector<std::string> rows(static_cast<size_t>(h),
                                "#" + std::string(static_cast<size_t>(w - 2), ' ') + "#");
  rows.front() = rows.back() = std::string(static_cast<size_t>(w), '#');
  rows[1].replace(1, 4, "@$ .");
  const Placement placed = PlaceInGrid(rows);
  EXPECT_EQ(placed.error, "");
  return placed.grid;
}

// The search keeps a room cell in a byte: a larger room gives up at once instead of running
// past its tables, and one within them is solved whatever the grid's size.
TEST(Solve, ARoomLargerThanTheSearchReachesGivesUpAtOnce) {
  const struct {
    int w, h;
    SolveStatus status;
  } cases[] = {{16, 12, SolveStatus::Solved},  // 140 cells, in the field
               {30, 8, SolveStatus::Solved},   // 168 cells, wider than the field
               {30, 20, SolveStatus::OutOfMemory},
               {64, 48, SolveStatus::OutOfMemory}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const Grid grid = OpenRoom(c.w, c.h);
    EXPECT_EQ(SearchFits(grid), c.status == SolveStatus::Solved);
    const SolveResult result = Solve(grid);
    EXPECT_EQ(result.status, c.status);
    if (c.status == SolveStatus::Solved) {
      EXPECT_EQ(result.solution, "RR");
    }
  }
}

}  // namespace
