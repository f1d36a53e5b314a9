// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/screen_helpers.h"

namespace {

// How the menu was reached before the press on the surface.
struct MenuVisit {
  const char* name;
  std::function<void(Harness&)> lead_in;
  int menu_choice;  // what the menu holds when the press comes
  int hold_ms;      // how long the button stays down on the surface
  bool press_starts_game;
};
void PrintTo(const MenuVisit& c, std::ostream* os) { *os << c.name; }

void Nothing(Harness&) {}

void AfterF12(Harness& h) {
  h.Click(*h.w().screen().Buttons[0]);
  ASSERT_TRUE(Playing(h, 1));
  h.Press(Key::F12);
  ASSERT_TRUE(
      h.RunUntil([&] { return h.s().MenuChoice == MenuCode::BackFromGame && TitleShown(h); }));
  h.RunFor(50);
}

void AfterHelp(Harness& h) {
  h.Click(*h.w().screen().Buttons[2]);
  ASSERT_TRUE(h.RunUntil([&] { return h.s().MenuChoice == MenuCode::HelpShown; }, 1'000));
  h.RunFor(50);
}

void AfterQuitAnsweredNo(Harness& h) {
  h.Click(*h.w().screen().Buttons[3]);
  h.KeyDown(Key::Escape, 100);  // the box's Escape answers No
  h.KeyUp(Key::Escape, 120);
  h.RunFor(200);
  ASSERT_TRUE(ReachTitle(h));
  ASSERT_FALSE(h.ended());
}

void AfterWrongPassword(Harness& h) {
  EnterPassword(h, "NOTAWORD");
  ASSERT_TRUE(h.RunUntil(
      [&] { return h.s().MenuChoice == MenuCode::BackFromGame && TitleShown(h); }, 5'000));
  h.RunFor(50);
}

class MenuPressTest : public testing::TestWithParam<MenuVisit> {};

TEST_P(MenuPressTest, APressOnTheSurfaceStartsTheGameUnlessHelpWasShown) {
  const MenuVisit& visit = GetParam();
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  visit.lead_in(h);
  if (testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(h.s().MenuChoice, visit.menu_choice);
  ASSERT_EQ(h.s().Level, 0);

  PressOnSurface(h, visit.hold_ms);
  EXPECT_EQ(Playing(h, 1), visit.press_starts_game);
  if (visit.press_starts_game) {
    EXPECT_EQ(h.s().FloorTile, 3);
    return;
  }
  // Still the menu: every button still answers.
  EXPECT_TRUE(TitleShown(h));
  EXPECT_EQ(h.s().Level, 0);
  h.Click(*h.w().screen().Buttons[0]);
  EXPECT_TRUE(Playing(h, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Visits, MenuPressTest,
    testing::Values(MenuVisit{"FirstStart", Nothing, 0, 50, true},
                    MenuVisit{"FirstStartQuickPress", Nothing, 0, 0, false},
                    MenuVisit{"AfterF12", AfterF12, MenuCode::BackFromGame, 50, true},
                    MenuVisit{"AfterHelp", AfterHelp, MenuCode::HelpShown, 50, false},
                    MenuVisit{"AfterQuitAnsweredNo", AfterQuitAnsweredNo, 0, 50, true},
                    MenuVisit{"AfterWrongPassword", AfterWrongPassword, MenuCode::BackFromGame, 50,
                              true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(TitleMenuTest, StartGameBeginsAtLevelOne) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  h.Click(*h.w().screen().Buttons[0]);
  ASSERT_TRUE(Playing(h, 1));
  EXPECT_EQ(h.s().FloorTile, 3);
  for (auto& button : h.w().screen().Buttons) {
    EXPECT_FALSE(button->visible());
    EXPECT_FALSE(button->enabled());
  }
}

TEST(TitleMenuTest, ShowHelpOpensTheContentsAndStaysInTheMenu) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  h.Click(*h.w().screen().Buttons[2]);
  h.RunFor(500);
  EXPECT_TRUE(h.backend().help_shown);
  EXPECT_TRUE(h.w().help().open());
  EXPECT_EQ(h.w().help().topic(), 1) << "the contents";
  EXPECT_EQ(h.s().MenuChoice, MenuCode::HelpShown);
  EXPECT_TRUE(TitleShown(h));
  EXPECT_EQ(h.w().FocusedName(), "Screen");  // the focus comes back from the clicked button

  // Closed in its own window, it comes again with the button.
  PlatformEvent escape;
  escape.type = PlatformEvent::Type::KeyDown;
  escape.window = WindowId::Help;
  escape.key = Key::Escape;
  h.Send(escape);
  h.RunFor(100);
  ASSERT_FALSE(h.w().help().open());
  h.Click(*h.w().screen().Buttons[2]);
  h.RunFor(100);
  EXPECT_TRUE(h.w().help().open());

  // The menu keeps waiting; the password button still works.
  h.Click(*h.w().screen().Buttons[1]);
  EXPECT_TRUE(h.RunUntil([&] { return h.w().screen().TB_Password.visible(); }, 1'000));
}

TEST(TitleMenuTest, QuitAnsweredYesEndsTheProgram) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  h.Click(*h.w().screen().Buttons[3]);
  h.KeyDown(Key::Return, 100);  // Yes is the box's default
  h.RunFor(1'000);
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.exit_code(), 0);
}

TEST(TitleMenuTest, QuitAnsweredNoDrawsTheTitleAgainAndKeepsTheHighlight) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  FScreen& f = h.w().screen();
  h.MouseMove(300, 375);  // over QUIT GAME
  h.Click(*f.Buttons[3]);
  h.RunFor(100);
  EXPECT_EQ(h.s().MenuChoice, MenuCode::StartGame);
  EXPECT_EQ(h.s().ClickFlag, 0);
  // Scribble on the title while the question is open: the menu must draw it again.
  FillCorners(f.Screen.stored(), 32, 32, 607, 415, {9, 9, 9});
  h.w().Refresh(f.Screen);
  h.KeyDown(Key::Escape);
  ASSERT_TRUE(ReachTitle(h));
  EXPECT_FALSE(h.ended());
  EXPECT_EQ(f.Buttons[3]->shown(), f.Buttons_t[3]->shown());
  EXPECT_EQ(h.s().HotButton, MenuCode::QuitGame);
}

TEST(TitleMenuTest, F1ShowsTheBoxAndIsClearedWhenItCloses) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  const Image before = h.Shown();
  h.KeyDown(Key::F1);
  h.KeyUp(Key::F1, 100);  // released while the box is open: up for the game all the same
  h.RunFor(300);
  EXPECT_EQ(h.s().KeyState[Key::F1], 0);
  EXPECT_NE(h.Shown(), before);
  h.SaveShot("title-f1-box");
  h.KeyDown(Key::Return);
  h.KeyUp(Key::Return, 20);
  h.RunFor(300);
  EXPECT_EQ(h.s().KeyState[Key::F1], 0);
  EXPECT_EQ(h.s().KeyState[Key::Return], 0);  // it answered the box
  EXPECT_EQ(h.Shown(), before);
  EXPECT_EQ(h.s().Level, 0);
  EXPECT_TRUE(TitleShown(h));
}

TEST(TitleMenuTest, TheHighlightFollowsThePointerOverTheButtonsOnly) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  FScreen& f = h.w().screen();
  auto lit = [&](size_t k) { return f.Buttons[k]->shown() == f.Buttons_t[k]->shown(); };
  auto normal = [&](size_t k) { return f.Buttons[k]->shown() == f.Buttons_f[k]->shown(); };
  ASSERT_NE(f.Buttons_t[1]->shown(), f.Buttons_f[1]->shown());
  EXPECT_EQ(h.s().HotButton, MenuCode::NoButtonLit);

  h.MouseMove(300, 300);  // ENTER PASSWORD
  h.RunFor(50);
  EXPECT_TRUE(lit(1));
  EXPECT_TRUE(normal(0) && normal(2) && normal(3));
  EXPECT_EQ(h.s().HotButton, MenuCode::EnterPassword);
  h.SaveShot("title-menu");

  h.MouseMove(300, 100);  // onto the title: the highlight stays
  h.RunFor(50);
  EXPECT_TRUE(lit(1));

  // Back and forth on the same button changes no picture.
  h.MouseMove(250, 300);
  h.RunFor(50);
  const int64_t presents = h.w().present_count();
  h.MouseMove(260, 301);
  h.MouseMove(270, 302, 10);
  h.RunFor(100);
  EXPECT_EQ(h.w().present_count(), presents);

  h.MouseMove(300, 380);  // QUIT GAME
  h.RunFor(50);
  EXPECT_TRUE(lit(3));
  EXPECT_TRUE(normal(0) && normal(1) && normal(2));
  EXPECT_EQ(h.s().HotButton, MenuCode::QuitGame);
}

}  // namespace
