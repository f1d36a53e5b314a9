// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every press acts exactly once, also when the key is up again before the loop looks; a key
// held on walks on; a short press is one step at every speed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/moves.h"
#include "core/playfield.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_helpers.h"
#include "window/gamepad.h"

namespace {

// Down and up within one pump: the loop never sees the key held.
void Tap(Harness& h, int key) {
  // Neither call is given a delay, so the release is queued together with the press. The tap can
  // only act if the press is taken as an event of its own rather than read from whether the key is
  // still down.
  h.KeyDown(key);
  h.KeyUp(key);
}

// The fastest setting: no delay, whole cells.
const char* const kFastest = " 0 \r\n 32 \r\n";
// This is the other setting that every parameterised test here runs under. At it one cell of
// walking takes 166 ms, as the default cases in WalkOnTest count on.
const char* const kDefault = " 50 \r\n 1 \r\n";

// The figure in the middle of a room, the gem and its target out of her way.
const std::initializer_list<std::string> kRoom = {"#######", "#     #", "#  @  #",
                                                  "#     #", "# $ . #", "#######"};

// This is one row of TapTest. `moves_before` are made with Move before the tap, so that undo, redo
// and restart have something to act on. Then `key` is tapped once, and `acted_once` checks the
// state that a single action leaves.
struct Reader {
  const char* name;
  std::vector<int> moves_before;  // held presses, one move each
  int key;
  // This holds only for exactly one action. For example, Down from the start (3, 2) must give
  // MoveCount 1 at (3, 3); a doubled press would give 2 at (3, 4).
  std::function<bool(Harness&)> acted_once;
};
// GoogleTest finds this overload to print a parameter in failure output, so a failure names the
// reader instead of dumping its bytes and std::function.
void PrintTo(const Reader& r, std::ostream* os) { *os << r.name; }

// This converts a board column and row into the pixel position kept in PlayerX/PlayerY. In kRoom
// the '@' is at column 3, row 2, so At(h, 3, 2) is the start.
bool At(Harness& h, int column, int row) {
  return h.lv().PlayerX == kGridLeft + column * kCellSize &&
         h.lv().PlayerY == kGridTop + row * kCellSize;
}

// The expectations trace each key. Two Rights take her from column 3 to 5, and one Return or
// Ctrl+Z leaves MoveCount 1 at column 4. After two Rights and two Returns she is back at 3 with 0
// moves, so Insert must bring back exactly one, to column 4. Escape after one Right restarts: 0
// moves, at the start, still level 1.
const Reader kReaders[] = {
    {"Down", {}, Key::Down, [](Harness& h) { return h.lv().MoveCount == 1 && At(h, 3, 3); }},
    {"Up", {}, Key::Up, [](Harness& h) { return h.lv().MoveCount == 1 && At(h, 3, 1); }},
    {"Left", {}, Key::Left, [](Harness& h) { return h.lv().MoveCount == 1 && At(h, 2, 2); }},
    {"Right", {}, Key::Right, [](Harness& h) { return h.lv().MoveCount == 1 && At(h, 4, 2); }},
    {"Return",
     {Key::Right, Key::Right},
     Key::Return,
     [](Harness& h) { return h.lv().MoveCount == 1 && At(h, 4, 2); }},
    {"Ctrl+Z",
     {Key::Right, Key::Right},
     Key::Undo,
     [](Harness& h) { return h.lv().MoveCount == 1; }},
    {"Insert",
     {Key::Right, Key::Right, Key::Return, Key::Return},
     Key::Insert,
     [](Harness& h) { return h.lv().MoveCount == 1 && At(h, 4, 2); }},
    {"Ctrl+Y",
     {Key::Right, Key::Return},
     Key::Redo,
     [](Harness& h) { return h.lv().MoveCount == 1; }},
    {"Escape",
     {Key::Right},
     Key::Escape,
     [](Harness& h) { return h.lv().MoveCount == 0 && At(h, 3, 2) && h.s().Level == 1; }},
    {"F12", {}, Key::F12, [](Harness& h) { return TitleShown(h); }},
    {"F1", {}, Key::F1, [](Harness& h) { return h.w().screen().SL_Speed.visible(); }},
    {"H", {}, Key::H, [](Harness& h) { return h.w().screen().LA_Note.visible(); }},
};

class TapTest : public testing::TestWithParam<std::tuple<Reader, const char*>> {};

// Each instance builds a fresh program on kRoom with one speed setting, makes the preparatory
// moves, then taps the reader's key.
TEST_P(TapTest, ATapReleasedBeforeTheLoopLooksActsOnce) {
  const auto& [reader, speed] = GetParam();
  Harness h([&](const TempDir& d) {
    BoardAsLevel1(kRoom)(d);
    // The speed setting is read from a file named "speed" in the program's data directory, written
    // before the program starts.
    d.Write("speed", speed);
  });
  StartOn(h);
  for (int key : reader.moves_before) Move(h, key);
  // This gives the preparatory moves time to finish, so the tap is judged on its own.
  h.RunFor(300);
  Tap(h, reader.key);
  // One second is long enough for a second, unwanted action to show: at the default setting six
  // cells could be walked in it.
  h.RunFor(1'000);
  EXPECT_TRUE(reader.acted_once(h))
      << "moves " << h.lv().MoveCount << " at " << h.lv().PlayerX << "," << h.lv().PlayerY;
}

// Combining 12 readers with 2 speeds gives 24 tests.
INSTANTIATE_TEST_SUITE_P(EveryReader, TapTest,
                         testing::Combine(testing::ValuesIn(kReaders),
                                          testing::Values(kDefault, kFastest)));

TEST(WalkOnTest, APressShorterThanTheWalkOnTimeIsOneStepAtEverySpeedAndAHeldKeyWalksOn) {
  // Ten free cells to the right of the figure.
  const auto corridor =
      BoardAsLevel1({"############", "#@         #", "#$.        #", "############"});
  // `fewest` and `most` bound MoveCount after the hold. Where repeats can land near the release,
  // the range allows one step of timing slack. At the fastest setting a 250 ms hold gives the
  // press at 0, then steps at 120, 153, 186 and 219, so 5 steps; 252 is past the release, and 4 is
  // allowed as slack. The 500 ms case stops at 9 because the corridor has 9 free cells.
  const struct {
    const char* name;
    const char* speed;
    int hold_ms;
    int fewest, most;
  } cases[] = {
      {"fastest, 30 ms", kFastest, 30, 1, 1},
      {"fastest, 110 ms", kFastest, 110, 1, 1},
      {"fastest, 500 ms: to the wall", kFastest, 500, 9, 9},
      // Walking on is paced as a desktop's key repeat: the press, then a cell per 33 ms from 120.
      {"fastest, 150 ms", kFastest, 150, 2, 2},
      {"fastest, 250 ms", kFastest, 250, 4, 5},
      {"default, 30 ms", kDefault, 30, 1, 1},
      // A cell takes 166 ms here: as many cells as the second has begun.
      {"default, 1000 ms", kDefault, 1'000, 6, 7},
  };
  // Every case gets a new program, so no walk or key state carries over between cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h([&](const TempDir& d) {
      corridor(d);
      d.Write("speed", c.speed);
    });
    StartOn(h);
    h.KeyDown(Key::Right);
    // The release is scheduled `hold_ms` after the press, so the key is held for exactly that long
    // in harness time.
    h.KeyUp(Key::Right, c.hold_ms);
    // The run lasts a second beyond the release, so any step still started by a repeat has time to
    // land and be counted.
    h.RunFor(c.hold_ms + 1'000);
    EXPECT_GE(h.lv().MoveCount, c.fewest);
    EXPECT_LE(h.lv().MoveCount, c.most);
  }
}

TEST(MessageScreenTapTest, OneTapOfReturnPassesTheRecordScreenAndOneTheLevelScreen) {
  // One Right pushes the gem onto the target beside it, so a single tap solves the level.
  Harness h(BoardAsLevel1({"#####", "#@$.#", "#####"}));
  StartOn(h);
  Tap(h, Key::Right);
  // The completion animation, then the record screen prints its lines.
  ASSERT_TRUE(h.RunUntil([&] { return !h.w().screen().movesanzeige.visible(); }, 10'000));
  h.RunFor(500);
  Tap(h, Key::Return);
  h.RunFor(500);
  // The record file begins with the one move's count only once this tap has been taken on the
  // record screen.
  EXPECT_EQ(h.dir().Read("bestmoves").substr(0, 3), "1\r\n") << "past the record screen";
  Tap(h, Key::Return);
  EXPECT_TRUE(Playing(h, 2)) << "past the level screen";
}

TEST(MessageScreenTapTest, APasswordConfirmedByATapOfReturnIsTaken) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  // This is the second menu button, the one that Down twice lights as ENTER PASSWORD in
  // TitleKeysTest.
  h.Click(*h.w().screen().Buttons[1]);
  h.RunFor(200);
  // The password for level 2, as the expectation below checks, is typed before Return confirms it.
  h.Type(h.s().Passwords[2]);
  h.RunFor(200);
  Tap(h, Key::Return);
  EXPECT_TRUE(Playing(h, 2));
}

// Down and Up light the menu's buttons in turn, Return chooses as a click would.
TEST(TitleKeysTest, ArrowsLightTheButtonsAndReturnChoosesTheLitOne) {
  // Four buttons cycle here. Down goes 0, 1, 2, 3, then wraps to 0, so five Downs reach START GAME
  // again. The first Up lights button 0 and the second wraps to the last, QUIT GAME.
  const struct {
    const char* name;
    std::vector<int> keys;
    std::function<bool(Harness&)> chosen;
  } cases[] = {
      {"Down, Return: START GAME",
       {Key::Down, Key::Return},
       [](Harness& h) { return Playing(h, 1); }},
      {"Down twice: ENTER PASSWORD",
       {Key::Down, Key::Down, Key::Return},
       [](Harness& h) { return h.w().screen().TB_Password.visible(); }},
      {"Down thrice: SHOW HELP",
       {Key::Down, Key::Down, Key::Down, Key::Return},
       [](Harness& h) { return h.w().help().open() && TitleShown(h); }},
      {"Up twice wraps to QUIT GAME",
       {Key::Up, Key::Up, Key::Return},
       [](Harness& h) { return h.w().message_box_shown(); }},
      {"Down five times wraps to START GAME",
       {Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Return},
       [](Harness& h) { return Playing(h, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    ASSERT_TRUE(ReachTitle(h));
    // The 100 ms between taps lets each key be handled before the next one arrives.
    for (int key : c.keys) {
      Tap(h, key);
      h.RunFor(100);
    }
    h.RunFor(1'000);
    EXPECT_TRUE(c.chosen(h));
  }
}

TEST(TitleKeysTest, ReturnAloneChoosesNothingAndTheFirstArrowLightsStartGame) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  Tap(h, Key::Return);
  h.RunFor(500);
  EXPECT_TRUE(TitleShown(h)) << "no button lit, nothing chosen";
  // With no button lit, Return leaves the menu unchanged rather than choosing a default.
  EXPECT_EQ(h.s().HotButton, MenuCode::NoButtonLit);
  // The first arrow, even Up, lights the first button rather than wrapping to the last.
  Tap(h, Key::Up);
  h.RunFor(100);
  EXPECT_EQ(h.s().HotButton, 0);
  // The first button now shows the same stored image as its counterpart in Buttons_t, which is the
  // lit appearance this test checks for.
  EXPECT_TRUE(h.w().screen().Buttons[0]->stored() == h.w().screen().Buttons_t[0]->stored());
  EXPECT_TRUE(TitleShown(h)) << "the Return before the arrow is not kept for later";
}

// Keys typed faster than the figure walks: each is played, in the order typed.
struct TypedAhead {
  const char* name;
  std::vector<int> keys;
};
void PrintTo(const TypedAhead& t, std::ostream* os) { *os << t.name; }

// In "a push and back" two Downs take her to (3, 4). Left then pushes the gem at (2, 4) to (1, 4),
// so a push sits among the queued keys.
const TypedAhead kTypedAhead[] = {
    {"one direction", {Key::Right, Key::Right, Key::Right}},
    {"back and forth",
     {Key::Right, Key::Right, Key::Left, Key::Right, Key::Right, Key::Left, Key::Right,
      Key::Right}},
    {"every direction", {Key::Down, Key::Left, Key::Up, Key::Up, Key::Right, Key::Down}},
    {"a push and back", {Key::Down, Key::Down, Key::Left, Key::Up, Key::Right}},
    {"undo and redo among them",
     {Key::Right, Key::Down, Key::Return, Key::Return, Key::Insert, Key::Left, Key::Undo, Key::Redo,
      Key::Down}},
};

// This is what the two typing speeds must agree on: the recorded move letters, her pixel position
// and the objects on the board.
struct Played {
  std::string moves;
  int x, y;
  std::string objects;
};

// Types `keys` one every `gap_ms`, each a 5 ms tap, and lets the figure finish.
Played Type(const TypedAhead& typed, const char* speed, int gap_ms) {
  Harness h([&](const TempDir& d) {
    BoardAsLevel1(kRoom)(d);
    d.Write("speed", speed);
  });
  StartOn(h);
  // `at_ms` is each key's offset from the first one. With a 20 ms gap, nine keys span 0 to 160 ms.
  int at_ms = 0;
  for (int key : typed.keys) {
    h.KeyDown(key, at_ms);
    h.KeyUp(key, at_ms + 5);
    at_ms += gap_ms;
  }
  // The run lasts 3 s past the last key, enough for nine queued steps even at 166 ms a cell.
  h.RunFor(at_ms + 3'000);
  return {MovesText(h.game()), h.lv().PlayerX, h.lv().PlayerY, h.s().Objects};
}

class TypeAheadTest : public testing::TestWithParam<std::tuple<TypedAhead, const char*>> {};

TEST_P(TypeAheadTest, KeysTypedFasterThanTheFigureWalksEndWhereSlowTypingEnds) {
  const auto& [typed, speed] = GetParam();
  // A 600 ms gap exceeds a cell's walk at either setting, so each key is played before the next
  // arrives. This run is the reference for the queued one.
  const Played slowly = Type(typed, speed, 600);
  const Played quickly = Type(typed, speed, 20);
  EXPECT_EQ(quickly.moves, slowly.moves);
  EXPECT_EQ(std::make_pair(quickly.x, quickly.y), std::make_pair(slowly.x, slowly.y));
  EXPECT_EQ(quickly.objects, slowly.objects);
  // If nothing had been played, two empty results would match trivially.
  EXPECT_FALSE(slowly.moves.empty());
}

// Five sequences at two speeds give 10 tests.
INSTANTIATE_TEST_SUITE_P(Sequences, TypeAheadTest,
                         testing::Combine(testing::ValuesIn(kTypedAhead),
                                          testing::Values(kDefault, kFastest)));

TEST(TypeAheadTest, EscapeDropsWhatWasTypedBehindIt) {
  Harness h(BoardAsLevel1(kRoom));
  StartOn(h);
  int at_ms = 0;
  // The keys come 10 ms apart: Right at 0, Escape at 10, and the two Rights at 20 and 30 ms, all
  // before the first step has ended.
  for (int key : {Key::Right, Key::Escape, Key::Right, Key::Right}) {
    h.KeyDown(key, at_ms);
    h.KeyUp(key, at_ms + 5);
    at_ms += 10;
  }
  h.RunFor(2'000);
  // The Right before Escape is undone by the restart, and the two after it must not be played
  // afterwards.
  EXPECT_EQ(h.lv().MoveCount, 0) << "the level began again with nothing queued";
  EXPECT_TRUE(At(h, 3, 2));
}

TEST(StalePressTest, APressTheTitleDidNotUseIsNotSeenByTheNextScreen) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  // The title does not act on Escape, so this press is left over when L opens the chooser next.
  Tap(h, Key::Escape);
  h.RunFor(100);
  Tap(h, Key::L);
  h.RunFor(1'000);
  EXPECT_FALSE(TitleShown(h)) << "the chooser stays open on the stale Escape";
  Tap(h, Key::Escape);
  h.RunFor(1'000);
  EXPECT_TRUE(TitleShown(h)) << "a fresh Escape closes it";
}

// The pad through the headless backend's scripted events: it walks, undoes, redoes, restarts and
// leaves for the title as the keys it stands for do.
void PadTap(Harness& h, PadButton b, int after_ms = 0) {
  // Each button tap is a down and an up 5 ms apart, starting `after_ms` from now, sent as raw
  // platform events with the button as an int.
  h.Send(MakeEvent(PlatformEvent::Type::PadDown, static_cast<int>(b)), after_ms);
  h.Send(MakeEvent(PlatformEvent::Type::PadUp, static_cast<int>(b)), after_ms + 5);
}

TEST(GamepadTest, ThePadPlaysAsTheKeysItStandsFor) {
  Harness h(BoardAsLevel1(kRoom));
  ASSERT_TRUE(ReachTitle(h));
  PadTap(h, PadButton::Down);
  // Choosing comes 100 ms after the lighting, so the two taps are handled in order.
  PadTap(h, PadButton::A, 100);
  ASSERT_TRUE(Playing(h, 1)) << "Down lights START GAME, A chooses it";
  h.RunFor(300);
  int at_ms = 0;
  // `at_ms += 20` runs before each call, so the three taps land at 20, 40 and 60 ms.
  for (PadButton b : {PadButton::Right, PadButton::Right, PadButton::Down})
    PadTap(h, b, at_ms += 20);
  h.RunFor(1'500);
  EXPECT_EQ(MovesText(h.game()), "rrd");
  // Two A taps 30 ms apart take back two of the three moves, "rrd" to "r".
  PadTap(h, PadButton::A);
  PadTap(h, PadButton::A, 30);
  h.RunFor(1'000);
  EXPECT_EQ(MovesText(h.game()), "r") << "A undoes";
  PadTap(h, PadButton::X);
  h.RunFor(500);
  EXPECT_EQ(MovesText(h.game()), "rr") << "X redoes";
  PadTap(h, PadButton::Y);
  h.RunFor(500);
  EXPECT_TRUE(h.w().screen().LA_Note.visible()) << "Y asks for a hint";
  PadTap(h, PadButton::B);
  h.RunFor(1'000);
  EXPECT_EQ(h.lv().MoveCount, 0) << "B starts the level again";
  PadTap(h, PadButton::Start);
  EXPECT_TRUE(h.RunUntil([&] { return TitleShown(h); }, 2'000)) << "Start goes to the title";
}

TEST(GamepadTest, AStickLeaningHeldWalksOnAndItsReleaseStops) {
  Harness h(BoardAsLevel1({"############", "#@         #", "#$.        #", "############"}));
  StartOn(h);
  // No release is sent with the press, so the button counts as held until the PadUp 700 ms later.
  h.Send(MakeEvent(PlatformEvent::Type::PadDown, static_cast<int>(PadButton::Right)));
  h.Send(MakeEvent(PlatformEvent::Type::PadUp, static_cast<int>(PadButton::Right)), 700);
  // Running 2 s past the press, well beyond the release, lets any walking that wrongly went on
  // past the release show up as more than 5 moves.
  h.RunFor(2'000);
  EXPECT_GE(h.lv().MoveCount, 3) << "held, it walks on";
  EXPECT_LE(h.lv().MoveCount, 5) << "released, it stops";
}

}  // namespace
