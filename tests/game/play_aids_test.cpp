// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <atomic>

#include "core/board_adapter.h"
#include "core/hint_search.h"
#include "core/playfield.h"
#include "graphics/cell_marks.h"
#include "solver/solver.h"
#include "solver/stored_solutions.h"
#include "tests/support/game_fixture.h"
#include "tests/support/level_text.h"

namespace {

int KeyOf(char letter) {
  switch (letter) {
    case 'u':
    case 'U': return Key::Up;
    case 'd':
    case 'D': return Key::Down;
    case 'l':
    case 'L': return Key::Left;
    default: return Key::Right;
  }
}

Grid Position(Harness& h) { return PositionGrid(h.s(), h.lv().PlayerX, h.lv().PlayerY); }

int Optimum(const Grid& grid) {
  const SolveResult r = Solve(grid);
  EXPECT_EQ(r.status, SolveStatus::Solved);
  return r.moves;
}

const Label& Note(Harness& h) { return h.w().screen().LA_Note; }
bool NoteSays(Harness& h, const std::string& words) {
  return Note(h).visible() && Note(h).caption().find(words) != std::string::npos;
}

// Presses H and runs until the answer is on the field.
void AskForHint(Harness& h) {
  h.Press(Key::H);
  h.RunUntil([&] { return !h.lv().HintThinking && !h.lv().HintFound; }, 5'000);
  h.RunFor(30);
}

// The corner of the cell in column c, row r of a board.
int CellX(int c) { return kGridLeft + c * kCellSize; }
int CellY(int r) { return kGridTop + r * kCellSize; }

TEST(HintTest, FollowingTheHintsSolvesInTheFewestMovesAndEachIsTheStartOfABestSolution) {
  const struct {
    const char* name;
    std::initializer_list<std::string> rows;
  } cases[] = {
      {"walk round the gem", {"#######", "#     #", "#.@$  #", "#     #", "#######"}},
      {"round the pillars", {"########", "#      #", "# #$#  #", "#  @  .#", "########"}},
      {"two gems, two targets", {"#######", "#.   .#", "# $ $ #", "#  @  #", "#######"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardAsLevel1(c.rows));
    StartOn(h);
    const int optimum = Optimum(Position(h));
    for (int hints = 0; h.lv().GemsPlaced < h.lv().GemCount && hints < 10; ++hints) {
      const Grid before = Position(h);
      AskForHint(h);
      ASSERT_TRUE(h.lv().HintShown) << h.error();
      const std::string hint = h.lv().HintShown->moves;
      EXPECT_TRUE(NoteSays(h, "proven"));
      // The gem to push is framed in the hint's colour.
      int x = h.lv().PlayerX, y = h.lv().PlayerY;
      for (char letter : hint) {
        const DirectionInfo& i = Info(*DirectionOfLetter(letter));
        x += i.dx;
        y += i.dy;
      }
      EXPECT_EQ(h.Shown().At(x + 16, y), kHintColour);
      Grid after = before;
      for (char letter : hint) ASSERT_TRUE(PlayMove(after, letter));
      const bool last = Solve(after).moves == 0;
      EXPECT_EQ((last ? 0 : Optimum(after)) + static_cast<int>(hint.size()), Optimum(before));
      for (char letter : hint) Move(h, KeyOf(letter));
      if (h.lv().GemsPlaced < h.lv().GemCount) {
        EXPECT_TRUE(h.lv().HintCells.empty()) << "the hint goes with the next move";
        EXPECT_FALSE(Note(h).visible());
      }
    }
    EXPECT_EQ(h.lv().GemsPlaced, h.lv().GemCount);
    EXPECT_EQ(h.lv().MoveCount, optimum);
  }
}

// The level's stored solution answers at once wherever the figure stands along it. A longer
// solution stored on purpose shows that it is the one used: a search would find the shorter one.
TEST(HintTest, TheStoredSolutionAnswersAlongItsLine) {
  const std::string level = LevelFromRows({"#######", "#.    #", "#  $  #", "# @   #", "#######"});
  const Grid board = *GridFromFile(level);
  const std::string stored = "rUrrulLL";  // two moves longer than the best, "rUruLL"
  Harness h([&](const TempDir& d) {
    d.Write("levels/level1", level);
    d.Write("levels/solutions", SolutionEntry("level1", board, stored));
  });
  StartOn(h);
  AskForHint(h);
  ASSERT_TRUE(h.lv().HintShown);
  EXPECT_EQ(h.lv().HintShown->moves, "rU");
  EXPECT_TRUE(NoteSays(h, "Hint: the best next push, proven; 8 moves to go")) << Note(h).caption();
  Move(h, Key::Right);
  AskForHint(h);
  ASSERT_TRUE(h.lv().HintShown);
  EXPECT_EQ(h.lv().HintShown->moves, "U");
  EXPECT_TRUE(NoteSays(h, "proven; 7 moves to go")) << Note(h).caption();
}

// A proven answer found by a search is kept for the level: the positions along its line are
// proven from then on.
TEST(HintTest, AProvenHintIsKeptForThePositionsAlongItsLine) {
  Harness h(BoardAsLevel1({"#######", "#.    #", "#  $  #", "# @   #", "#######"}));
  StartOn(h);
  EXPECT_EQ(h.lv().Proven.Rest(Position(h)), std::nullopt);
  AskForHint(h);
  ASSERT_TRUE(NoteSays(h, "proven")) << Note(h).caption();
  ASSERT_TRUE(h.lv().HintShown);
  for (char letter : h.lv().HintShown->moves) Move(h, KeyOf(letter));
  const auto rest = h.lv().Proven.Rest(Position(h));
  ASSERT_TRUE(rest.has_value());
  EXPECT_EQ(static_cast<int>(rest->size()), Optimum(Position(h)));
}

TEST(HintTest, APositionWithoutSolutionIsSaidSoAndNothingIsDrawn) {
  const struct {
    const char* name;
    std::initializer_list<std::string> rows;
  } cases[] = {
      {"gem in a corner", {"######", "#$   #", "#  @.#", "######"}},
      {"figure walled off from the gem", {"#######", "#@#$ .#", "#######"}},
      // Nothing the cheap checks see: the gem needs a push to the right, from a side she
      // cannot reach.
      {"figure on the wrong side", {"#########", "#  $@  .#", "#########"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardAsLevel1(c.rows));
    StartOn(h);
    AskForHint(h);
    EXPECT_TRUE(NoteSays(h, "No solution from here")) << Note(h).caption();
    EXPECT_TRUE(h.lv().HintCells.empty());
  }
}

// When the search for the best gives up, the hint is the first push of some solution, marked
// unproven; the tiny budget stands in for a position too big to prove in time.
TEST(HintTest, OverBudgetTheHintStartsSomeSolutionAndSaysItIsUnproven) {
  const Grid board = *GridFromFile(
      LevelFromRows({"#########", "#.   $  #", "#  $ $  #", "#.  @  .#", "#########"}));
  const std::atomic<bool> never{false};
  const Hint proven = FindHint(board, never);
  EXPECT_EQ(proven.kind, Hint::Kind::Proven);
  const Hint hint =
      FindHint(board, never, {.best_seconds = 10, .best_states = 20, .any_seconds = 10});
  ASSERT_EQ(hint.kind, Hint::Kind::Unproven);
  EXPECT_GE(hint.total, proven.total);
  Grid after = board;
  for (char letter : hint.moves) ASSERT_TRUE(PlayMove(after, letter)) << hint.moves;
  EXPECT_EQ(Solve(after).status, SolveStatus::Solved) << "the push leads on to a solution";
}

TEST(HintTest, AnyKeyButHStopsTheThinkingAndNothingIsShown) {
  Harness h(BoardAsLevel1({"#######", "#     #", "#.@$  #", "#     #", "#######"}));
  StartOn(h);
  h.backend().work_micros = 2'000'000;  // the solver seems to take two seconds
  h.Press(Key::H);
  h.RunFor(300);
  EXPECT_TRUE(h.lv().HintThinking);
  EXPECT_TRUE(NoteSays(h, "Thinking"));
  h.Press(Key::H);  // again, or held: still thinking
  h.RunFor(300);
  EXPECT_TRUE(h.lv().HintThinking);

  h.Press('A');
  h.RunFor(50);
  EXPECT_FALSE(h.lv().HintThinking) << "the key is taken at once, the solver's time not waited";
  h.RunFor(3'000);
  EXPECT_FALSE(h.lv().HintThinking);
  EXPECT_FALSE(h.lv().HintShown) << "the answer that came after the key is dropped";
  EXPECT_FALSE(Note(h).visible());
  EXPECT_EQ(h.lv().MoveCount, 0);

  h.Press(Key::H);  // asked again, left alone: it comes
  h.RunFor(3'000);
  EXPECT_TRUE(h.lv().HintShown);
}

TEST(HintTest, AnHReleasedBeforeTheLoopLooksShowsThatItThinksAtOnce) {
  Harness h(BoardAsLevel1({"#######", "#     #", "#.@$  #", "#     #", "#######"}));
  StartOn(h);
  h.backend().work_micros = 2'000'000;
  h.KeyDown(Key::H);
  h.KeyUp(Key::H);
  h.RunFor(100);
  EXPECT_TRUE(NoteSays(h, "Thinking"));
}

// Asked again while the hint is only a way through, the solver thinks longer; what it finds
// takes the hint's place only when it is proven or shorter.
TEST(HintTest, HAgainThinksLongerAndABetterAnswerTakesTheShownOnesPlace) {
  Harness h(BoardAsLevel1({"######", "#@$ .#", "######"}));
  StartOn(h);
  h.lv().HintFound = Hint{Hint::Kind::Unproven, "R", 9, {}};  // as a first answer over budget
  h.lv().HintsAsked = 1;
  h.RunFor(100);
  ASSERT_TRUE(NoteSays(h, "not proven the best; 9 moves to go"));
  h.lv().HintFound = Hint{Hint::Kind::Unproven, "R", 12, {}};  // a longer way: not shown
  h.RunFor(100);
  EXPECT_TRUE(NoteSays(h, "9 moves to go"));

  h.backend().work_micros = 1'000'000;
  h.Press(Key::H);
  h.RunFor(300);
  EXPECT_TRUE(NoteSays(h, "Thinking longer"));
  EXPECT_EQ(h.lv().HintsAsked, 2);
  EXPECT_FALSE(h.lv().HintCells.empty()) << "the shown hint stays while it thinks";
  h.RunFor(1'000);
  EXPECT_TRUE(NoteSays(h, "the best next push, proven; 2 moves to go")) << Note(h).caption();

  h.Press(Key::H);  // proven: nothing better to look for
  h.RunFor(300);
  EXPECT_FALSE(h.lv().HintThinking);
  EXPECT_TRUE(NoteSays(h, "proven"));
}

TEST(HintTest, EachHintAskedInOnePositionMayThinkTwiceAsLongUpToHalfAMinute) {
  const double expected[] = {1.2, 2.4, 4.8, 9.6, 19.2, 30, 30};
  for (int n = 1; n <= 7; ++n) {
    EXPECT_DOUBLE_EQ(HintBudgetFor(n).best_seconds, expected[n - 1]) << n;
    EXPECT_EQ(HintBudgetFor(n).best_states, HintBudgetFor(1).best_states) << "the same memory";
  }
}

TEST(HintTest, TheArrowShowsBesideTheFigureWhereTheGemGoesToHerCell) {
  // The gem goes right, into her cell, once she has walked round it.
  Harness h(BoardAsLevel1({"#######", "#     #", "# $@. #", "#     #", "#######"}));
  StartOn(h);
  AskForHint(h);
  ASSERT_TRUE(h.lv().HintShown);
  const int gem_x = CellX(2), gem_y = CellY(2);
  EXPECT_EQ(h.Shown().At(gem_x + 16, gem_y + 16), kHintColour) << "the arrow, on the gem";
}

TEST(HintTest, OneMoveToGoAndTheHintGoesWithTheSolvedLevel) {
  Harness h(BoardAsLevel1({"#####", "#@$.#", "#####"}));
  StartOn(h);
  AskForHint(h);
  EXPECT_TRUE(NoteSays(h, "proven; 1 move to go")) << Note(h).caption();
  h.Press(Key::Right);
  ASSERT_TRUE(h.RunUntil([&] { return !h.w().screen().movesanzeige.visible(); }, 10'000));
  h.RunFor(500);
  EXPECT_FALSE(Note(h).visible()) << "not on the record screen";
}

// The gem at column 3, row 2 of this board; the top row has the target.
const std::initializer_list<std::string> kRoom = {"########", "#    . #", "#  $   #", "#  @   #",
                                                  "########"};

TEST(DeadlockWarningTest, AGemPushedWhereItCanNeverBePlacedIsMarkedAndTheLossSaidUntilUndo) {
  Harness h(BoardAsLevel1(kRoom));
  StartOn(h);
  for (int key : {Key::Right, Key::Up, Key::Left}) Move(h, key);
  EXPECT_TRUE(h.lv().DeadGems.empty()) << "one cell from the wall it can still go up and along";
  Move(h, Key::Left);  // against the left wall, whose column has no target
  EXPECT_EQ(h.Shown().At(CellX(1) + 1, CellY(2) + 16), kDeadColour) << "marked at once";
  EXPECT_EQ(h.lv().DeadGems.size(), 1u);
  EXPECT_EQ(Solve(Position(h)).status, SolveStatus::Unsolvable);

  h.RunFor(2'500);  // idle: the solver proves it
  EXPECT_TRUE(NoteSays(h, "No solution from here"));
  Move(h, Key::Down);  // a walk leaves it lost
  EXPECT_TRUE(NoteSays(h, "No solution from here"));

  for (int undo = 0; undo < 2; ++undo) {
    h.Press(Key::Return);
    h.RunFor(200);
  }
  EXPECT_TRUE(h.lv().DeadGems.empty());
  EXPECT_NE(h.Shown().At(CellX(1) + 1, CellY(2) + 16), kDeadColour) << "the mark went with undo";
  EXPECT_FALSE(Note(h).visible());
}

TEST(DeadlockWarningTest, AGemAgainstAWallOnARowWithATargetIsNotWarnedOf) {
  Harness h(BoardAsLevel1(kRoom));
  StartOn(h);
  Move(h, Key::Up);  // against the top wall, the target two cells along
  h.RunFor(2'500);   // time enough for the proof
  EXPECT_TRUE(h.lv().DeadGems.empty());
  EXPECT_NE(h.Shown().At(CellX(3) + 1, CellY(1) + 16), kDeadColour);
  EXPECT_FALSE(Note(h).visible());
  EXPECT_FALSE(h.w().working()) << "the proof ran and found nothing to say";
}

TEST(DeadlockWarningTest, TheSolverAloneProvesALossTheCheapChecksCannotSee) {
  // She gets behind the gem through the gap above it; pushed left, the gem stands under the
  // gap's end and she can never get behind it again.
  Harness h(BoardAsLevel1({"##########", "###   ####", "#   $@  .#", "##########"}));
  StartOn(h);
  EXPECT_EQ(Solve(Position(h)).status, SolveStatus::Solved);
  Move(h, Key::Left);
  EXPECT_TRUE(h.lv().DeadGems.empty());
  EXPECT_EQ(Solve(Position(h)).status, SolveStatus::Unsolvable);
  h.RunFor(2'500);
  EXPECT_TRUE(NoteSays(h, "No solution from here"));
}

// Along a proven line the proof answers at once: the raised cancel stops the search this board
// needs, not the answer. The line need only be a way through for that.
TEST(DeadlockWarningTest, TheProofAnswersFromAProvenLineWithoutASearch) {
  const Grid board =
      *GridFromFile(LevelFromRows({"##########", "#....#   #", "#.. $  $ #", "###  $$  #",
                                   "  # $  $ #", "  #    @ #", "  ########"}));
  const std::atomic<bool> raised{true};
  EXPECT_EQ(ProvePosition(board, raised), SolveStatus::Cancelled) << "a search was needed";
  ProvenLines lines;
  ASSERT_TRUE(lines.Add(board, Solve(board, {.mode = SolveMode::AnySolution}).solution));
  EXPECT_EQ(ProvePosition(board, raised, &lines), SolveStatus::Solved);
}

// The line answers only where it passes: the same gem with the figure where she can never get
// behind it is searched, and lost.
TEST(DeadlockWarningTest, TheProofAnswersFromAProvenLineOnlyWhereItPasses) {
  ProvenLines lines;
  ASSERT_TRUE(
      lines.Add(*GridFromFile(LevelFromRows({"#########", "#@ $   .#", "#########"})), "rRRRR"));
  const struct {
    const char* name;
    std::initializer_list<std::string> rows;
    SolveStatus expected;
  } cases[] = {
      {"on the line", {"#########", "#  @$  .#", "#########"}, SolveStatus::Solved},
      {"the figure beyond the gem",
       {"#########", "#  $ @ .#", "#########"},
       SolveStatus::Unsolvable},
  };
  const std::atomic<bool> never{false};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProvePosition(*GridFromFile(LevelFromRows(c.rows)), never, &lines), c.expected);
  }
}

// A hint answered before the pause's proof began settles what the proof would ask: it is not
// searched again, and a lost position is said so all the same.
TEST(DeadlockWarningTest, AHintThatFindsAWayOrNoneTakesThePlaceOfTheProof) {
  const struct {
    const char* name;
    std::initializer_list<std::string> rows;
    int push;
    const char* note;
  } cases[] = {
      {"lost",
       {"##########", "###   ####", "#   $@  .#", "##########"},
       Key::Left,
       "No solution from here"},
      {"live", kRoom, Key::Up, "proven"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardAsLevel1(c.rows));
    StartOn(h);
    Move(h, c.push);
    ASSERT_TRUE(h.lv().ProofWanted) << "the pause's proof has not begun";
    AskForHint(h);
    EXPECT_FALSE(h.lv().ProofWanted);
    h.RunFor(2'500);
    EXPECT_FALSE(h.w().working());
    EXPECT_TRUE(NoteSays(h, c.note)) << Note(h).caption();
  }
}

}  // namespace
