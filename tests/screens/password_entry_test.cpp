// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/password_entry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "tests/support/screen_helpers.h"

namespace {

// Runs until exactly `ms` later: a pointer move over the surface, which changes nothing,
// makes sure that the clock stops there.
void RunExactly(Harness& h, int64_t ms) {
  h.MouseMove(5, 5, static_cast<int>(ms));
  // The scheduled move lands at exactly `ms`, so the run ends on that instant rather than after
  // it.
  h.RunFor(static_cast<int>(ms));
}

// True only when all four controls are visible. EXPECT_FALSE on it passes as soon as any one is
// hidden, so tests check single controls on their own where it matters.
bool PasswordControlsShown(Harness& h) {
  FScreen& f = h.w().screen();
  return f.LA_Password.visible() && f.TB_Password.visible() && f.CB_Password.visible() &&
         f.Strich.visible();
}

// The parameter is a level number, used as an index into Passwords.
class LevelPasswordTest : public testing::TestWithParam<int> {};

TEST_P(LevelPasswordTest, StartsItsLevel) {
  const int p = GetParam();
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  EnterPassword(h, h.s().Passwords[static_cast<size_t>(p)]);
  ASSERT_TRUE(Playing(h, p));
  EXPECT_FALSE(PasswordControlsShown(h));
  EXPECT_FALSE(h.w().screen().LA_Password.visible());
}

// Range's end is exclusive, so this covers levels 2 through kLevelCount; the name generator turns
// level 17 into "Level17".
INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelPasswordTest, testing::Range(2, kLevelCount + 1),
                         [](const auto& tested) { return "Level" + std::to_string(tested.param); });

// The floor each level has when every level before it was played.
TEST(PasswordEntryTest, FloorTilesOfTheFirstLevelsAndTheLast) {
  // Each pair is a level and the FloorTile expected once that level is playing.
  const struct { int level, floor_tile; } cases[] = {{2, 4}, {3, 5}, {4, 3}, {5, 4},
                                                     {38, 4}, {39, 5}, {40, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Harness h;
    ASSERT_TRUE(ReachTitle(h));
    EnterPassword(h, h.s().Passwords[static_cast<size_t>(c.level)]);
    ASSERT_TRUE(Playing(h, c.level));
    EXPECT_EQ(h.s().FloorTile, c.floor_tile);
  }
}

TEST(PasswordEntryTest, SmallLettersBecomeCapitalsAsTheyAreTyped) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  FScreen& f = h.w().screen();
  // Buttons[1] opens the password entry; the box must take the focus and every menu button must be
  // hidden.
  h.Click(*f.Buttons[1]);
  ASSERT_TRUE(h.RunUntil([&] { return h.w().focus() == &f.TB_Password; }, 1'000));
  EXPECT_TRUE(PasswordControlsShown(h));
  for (auto& button : f.Buttons) EXPECT_FALSE(button->visible());
  std::string lower = h.s().Passwords[2];
  // The cast to unsigned char keeps tolower away from negative values of a plain char.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  h.Type(lower);
  h.RunFor(200);
  EXPECT_EQ(f.TB_Password.text(), h.s().Passwords[2]);
  h.SaveShot("password-entry");
  h.Click(f.CB_Password);  // the OK picture confirms like Return
  EXPECT_TRUE(Playing(h, 2));
}

TEST(PasswordEntryTest, AClickOnTheSurfaceLeavesTheTypingInTheBox) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  FScreen& f = h.w().screen();
  h.Click(*f.Buttons[1]);
  ASSERT_TRUE(h.RunUntil([&] { return h.w().focus() == &f.TB_Password; }, 1'000));
  h.Type("QUIL");
  h.RunFor(100);
  // A press and release on the surface, 20 ms apart, must leave the focus in the box, so the next
  // typing continues the same text.
  h.MouseDown(100, 350);
  h.MouseUp(100, 350, 20);
  h.RunFor(100);
  EXPECT_EQ(h.w().focus(), &f.TB_Password);
  h.Type("MARE");
  h.RunFor(100);
  // The two halves together must form level 3's password, since Return then starts level 3.
  EXPECT_EQ(f.TB_Password.text(), "QUILMARE");
  h.Press(Key::Return);
  EXPECT_TRUE(Playing(h, 3));
}

// Each case builds its wrong text from the Start state, so cases can wrap real passwords. PrintTo
// gives gtest a readable name.
struct WrongText {
  const char* name;
  std::string (*text)(const Start&);
};
void PrintTo(const WrongText& c, std::ostream* os) { *os << c.name; }

class WrongPasswordTest : public testing::TestWithParam<WrongText> {};

TEST_P(WrongPasswordTest, SaysSoForTwoToThreeSecondsThenShowsTheTitle) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  EnterPassword(h, GetParam().text(h.s()));
  ASSERT_TRUE(h.RunUntil([&] { return h.w().screen().LA_Wrong.visible(); }, 2'000));
  // The message's start is taken from the backend clock once it shows, and the times below count
  // from it.
  const int64_t wrong_shown = h.now_ms();
  EXPECT_TRUE(PasswordControlsShown(h));
  EXPECT_EQ(h.s().Level, 0);

  h.Type("ab");  // still taken by the box, but nothing comes of it
  h.RunFor(500);
  EXPECT_TRUE(h.w().screen().LA_Wrong.visible());

  // Tops the wait up to exactly 2000 ms after the message showed. If 530 ms have passed, it runs
  // 1470 ms. The message must still be up then, and gone by 3000 ms.
  RunExactly(h, 2'000 - (h.now_ms() - wrong_shown));
  EXPECT_TRUE(h.w().screen().LA_Wrong.visible());
  h.SaveShot(std::string("password-wrong-") + GetParam().name);
  RunExactly(h, 1'000);
  EXPECT_TRUE(TitleShown(h));
  // The return to the title leaves MenuChoice at BackFromGame, with no click pending and no level
  // started.
  EXPECT_EQ(h.s().MenuChoice, MenuCode::BackFromGame);
  EXPECT_EQ(h.s().ClickFlag, 0);
  EXPECT_EQ(h.s().Level, 0);
  FScreen& f = h.w().screen();
  EXPECT_FALSE(f.LA_Wrong.visible());
  EXPECT_FALSE(PasswordControlsShown(h));
  // The box must be emptied so the next entry starts blank.
  EXPECT_EQ(f.TB_Password.text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WrongPasswordTest,
    testing::Values(
        WrongText{"Empty", [](const Start&) { return std::string(); }},
        WrongText{"BlankBefore", [](const Start& s) { return " " + s.Passwords[5]; }},
        WrongText{"BlankAfter", [](const Start& s) { return s.Passwords[5] + " "; }},
        WrongText{"TwoPasswords", [](const Start& s) { return s.Passwords[2] + s.Passwords[3]; }},
        WrongText{"UnknownWord", [](const Start&) { return std::string("KORVALITH"); }}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(PasswordEntryTest, RepeatedWrongPasswordsDoNotGrowTheStack) {
  Harness h;
  uintptr_t first_depth = 0;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(ReachTitle(h));
    // Where the menu's wait sits on the game's stack: the first check runs on the game's
    // thread, the harness's last one on the test's.
    uintptr_t depth = 0;
    // The first call records the address of a local. volatile keeps it in memory so the address is
    // real. An equal address every round means going back to the title after each wrong password
    // does not nest the menu's wait deeper on the stack.
    h.RunUntil([&] {
      volatile int marker = 0;
      if (depth == 0) depth = reinterpret_cast<uintptr_t>(&marker);
      return true;
    });
    if (round == 0) first_depth = depth;
    EXPECT_EQ(depth, first_depth);
    EnterPassword(h, "WRONG");
    ASSERT_TRUE(h.RunUntil([&] { return h.w().screen().LA_Wrong.visible(); }, 2'000));
  }
}

TEST(PasswordEntryTest, FinaleCodeIsSevenCapitalsOrDigitsAndNoLevelPassword) {
  const std::string code = FinaleCode;
  EXPECT_EQ(code.size(), 7u);
  for (char ch : code)
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch)) ||
                std::isdigit(static_cast<unsigned char>(ch)))
        << code;
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  // The code must differ from every level password from 2 to kLevelCount, or typing it would start
  // that level.
  for (int n = 2; n <= kLevelCount; ++n) EXPECT_NE(h.s().Passwords[static_cast<size_t>(n)], code);
}

TEST(PasswordEntryTest, FinaleCodeStartsTheFinaleAtOnce) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  // The code is typed in small letters, so the finale check must fold case like level passwords
  // do.
  std::string lower = FinaleCode;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EnterPassword(h, lower);
  FScreen& f = h.w().screen();
  // An empty caption of levelanzeige marks the finale.
  ASSERT_TRUE(h.RunUntil([&] { return f.levelanzeige.caption().empty(); }, 2'000));
  EXPECT_FALSE(PasswordControlsShown(h));
  for (auto& button : f.Buttons) EXPECT_FALSE(button->visible());
  // The finale must keep running for 5 s without ending the program.
  h.RunFor(5'000);
  EXPECT_EQ(h.s().Level, 99);  // no level was started
  EXPECT_FALSE(h.ended());
}

}  // namespace
