#include "tools/levels/solver.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <tuple>

#include "core/level.h"
#include "core/move_rules.h"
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

// Fewest moves, then fewest pushes, by breadth-first search over every single move the game's
// rules allow: slow, but sure, for boards of a few cells.
std::optional<std::pair<int, int>> OracleBest(const Grid& grid) {
  Played start = Load(grid);
  using State = std::tuple<std::string, int, int>;
  std::map<State, std::pair<int, int>> best;
  std::queue<State> queue;
  const State first{start.s.Objects, start.px, start.py};
  best[first] = {0, 0};
  queue.push(first);
  // One Start serves every state: copying it would copy its whole History.
  Start& s = start.s;
  while (!queue.empty()) {
    const State at = queue.front();
    queue.pop();
    const auto [moves, pushes] = best[at];
    const auto& [objects, px, py] = at;
    s.Objects = objects;
    if (AllPlaced(s, start.gems)) return best[at];
    for (Direction d : kDirectionOrder) {
      s.Objects = objects;
      const MoveKind kind = FindMove(s, px, py, d);
      if (kind == MoveKind::None) continue;
      const DirectionInfo& i = Info(d);
      if (kind == MoveKind::Push) MoveObject(s, px + i.dx, py + i.dy, px + 2 * i.dx, py + 2 * i.dy);
      const State key{s.Objects, px + i.dx, py + i.dy};
      const std::pair<int, int> cost{moves + 1, pushes + (kind == MoveKind::Push)};
      const auto found = best.find(key);
      if (found == best.end()) {
        best[key] = cost;
        queue.push(key);
      } else if (cost < found->second) {
        found->second = cost;  // same layer, fewer pushes: not yet expanded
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
    {"NoGems", {"#####", "#@ .#", "#####"}, SolveStatus::Solved, 0, 0},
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
};

class SolverTable : public ::testing::TestWithParam<SolverCase> {};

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
  TempDir dir;
  dir.Write("level1", FileFromGrid(grid));
  const ReplayResult replay = ReplayLevel(dir.path(), 1, result.solution);
  EXPECT_TRUE(replay.solved) << result.solution << ": " << replay.error;
  EXPECT_EQ(replay.moves, result.moves);
}

// Without the move count the player's place is reduced to its area; the solution must still
// spell out every step the game needs.
TEST_P(SolverTable, AnySolutionModeAgreesOnSolvability) {
  const SolverCase& c = GetParam();
  const Grid grid = BoardFromRows(c.rows);
  const SolveResult result = Solve(grid, {.seconds = 30, .optimal = false});
  ASSERT_EQ(result.status, c.status) << StatusName(result.status);
  if (c.status != SolveStatus::Solved) return;
  TempDir dir;
  dir.Write("level1", FileFromGrid(grid));
  const ReplayResult replay = ReplayLevel(dir.path(), 1, result.solution);
  EXPECT_TRUE(replay.solved) << result.solution << ": " << replay.error;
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
  };
  for (const auto& c : cases) {
    const Bound bound = LowerBound(BoardFromRows(c.rows));
    EXPECT_EQ(bound.moves, c.moves) << c.rows[1];
    EXPECT_EQ(bound.pushes, c.pushes) << c.rows[1];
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
      {"any solution", Solve(solvable, {.optimal = false}), "solved (not proven optimal)"},
      {"no solution", Solve(unsolvable), "unsolvable (proven)"},
      {"state cap", Solve(bigger, {.max_states = 5}), "gave up (time or memory)"},
      {"memory limit", Solve(bigger, {.max_megabytes = 0.1}), "gave up (time or memory)"},
  };
  for (const auto& c : cases) EXPECT_STREQ(Verdict(c.result), c.verdict) << c.name;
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
  EXPECT_LE(result.expanded, 4096u);
}
