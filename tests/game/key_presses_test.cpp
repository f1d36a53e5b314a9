// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every press acts exactly once, also when the key is up again before the loop looks; a key
// held on walks on; a short press is one step at every speed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/playfield.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_helpers.h"

namespace {

// Down and up within one pump: the loop never sees the key held.
void Tap(Harness& h, int key) {
  h.KeyDown(key);
  h.KeyUp(key);
}

// The fastest setting: no delay, whole cells.
const char* const kFastest = " 0 \r\n 32 \r\n";
const char* const kDefault = " 50 \r\n 1 \r\n";

// The figure in the middle of a room, the gem and its target out of her way.
const std::initializer_list<std::string> kRoom = {"#######", "#     #", "#  @  #",
                                                  "#     #", "# $ . #", "#######"};

struct Reader {
  const char* name;
  std::vector<int> moves_before;  // held presses, one move each
  int key;
  std::function<bool(Harness&)> acted_once;
};
void PrintTo(const Reader& r, std::ostream* os) { *os << r.name; }

bool At(Harness& h, int column, int row) {
  return h.lv().PlayerX == kGridLeft + column * kCellSize &&
         h.lv().PlayerY == kGridTop + row * kCellSize;
}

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

TEST_P(TapTest, ATapReleasedBeforeTheLoopLooksActsOnce) {
  const auto& [reader, speed] = GetParam();
  Harness h([&](const TempDir& d) {
    BoardAsLevel1(kRoom)(d);
    d.Write("speed", speed);
  });
  StartOn(h);
  for (int key : reader.moves_before) Move(h, key);
  h.RunFor(300);
  Tap(h, reader.key);
  h.RunFor(1'000);
  EXPECT_TRUE(reader.acted_once(h))
      << "moves " << h.lv().MoveCount << " at " << h.lv().PlayerX << "," << h.lv().PlayerY;
}

INSTANTIATE_TEST_SUITE_P(EveryReader, TapTest,
                         testing::Combine(testing::ValuesIn(kReaders),
                                          testing::Values(kDefault, kFastest)));

TEST(WalkOnTest, APressShorterThanTheWalkOnTimeIsOneStepAtEverySpeedAndAHeldKeyWalksOn) {
  // Ten free cells to the right of the figure.
  const auto corridor =
      BoardAsLevel1({"############", "#@         #", "#$.        #", "############"});
  const struct {
    const char* name;
    const char* speed;
    int hold_ms;
    int fewest, most;
  } cases[] = {
      {"fastest, 30 ms", kFastest, 30, 1, 1},
      {"fastest, 110 ms", kFastest, 110, 1, 1},
      {"fastest, 500 ms: to the wall", kFastest, 500, 9, 9},
      {"default, 30 ms", kDefault, 30, 1, 1},
      // A cell takes 166 ms here: as many cells as the second has begun.
      {"default, 1000 ms", kDefault, 1'000, 6, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h([&](const TempDir& d) {
      corridor(d);
      d.Write("speed", c.speed);
    });
    StartOn(h);
    h.KeyDown(Key::Right);
    h.KeyUp(Key::Right, c.hold_ms);
    h.RunFor(c.hold_ms + 1'000);
    EXPECT_GE(h.lv().MoveCount, c.fewest);
    EXPECT_LE(h.lv().MoveCount, c.most);
  }
}

TEST(MessageScreenTapTest, OneTapOfReturnPassesTheRecordScreenAndOneTheLevelScreen) {
  Harness h(BoardAsLevel1({"#####", "#@$.#", "#####"}));
  StartOn(h);
  Tap(h, Key::Right);
  // The completion animation, then the record screen prints its lines.
  ASSERT_TRUE(h.RunUntil([&] { return !h.w().screen().movesanzeige.visible(); }, 10'000));
  h.RunFor(500);
  Tap(h, Key::Return);
  h.RunFor(500);
  EXPECT_EQ(h.dir().Read("bestmoves").substr(0, 3), "1\r\n") << "past the record screen";
  Tap(h, Key::Return);
  EXPECT_TRUE(Playing(h, 2)) << "past the level screen";
}

TEST(MessageScreenTapTest, APasswordConfirmedByATapOfReturnIsTaken) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  h.Click(*h.w().screen().Buttons[1]);
  h.RunFor(200);
  h.Type(h.s().Passwords[2]);
  h.RunFor(200);
  Tap(h, Key::Return);
  EXPECT_TRUE(Playing(h, 2));
}

// Down and Up light the menu's buttons in turn, Return chooses as a click would.
TEST(TitleKeysTest, ArrowsLightTheButtonsAndReturnChoosesTheLitOne) {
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
  EXPECT_EQ(h.s().HotButton, MenuCode::NoButtonLit);
  Tap(h, Key::Up);
  h.RunFor(100);
  EXPECT_EQ(h.s().HotButton, 0);
  EXPECT_TRUE(h.w().screen().Buttons[0]->stored() == h.w().screen().Buttons_t[0]->stored());
  EXPECT_TRUE(TitleShown(h)) << "the Return before the arrow is not kept for later";
}

}  // namespace
