// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/screen_helpers.h"

namespace {

// The solution of level 40 as the level source keeps it: LURD, capitals for pushes.
std::string SolutionOfLevel40() {
  std::ifstream in(std::filesystem::path(KORVALITH_SOURCE_DIR) / "levels" / "levels.txt");
  std::vector<std::string> solutions;
  const std::string field = "Solution:";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(field, 0) != 0) continue;
    std::string solution;
    for (char ch : line.substr(field.size()))
      if (ch != ' ' && ch != '\r') solution += ch;
    solutions.push_back(solution);
  }
  return solutions.size() >= 40 ? solutions[39] : std::string();
}

int KeyOf(char step) {
  switch (step) {
    case 'l':
    case 'L': return Key::Left;
    case 'u':
    case 'U': return Key::Up;
    case 'r':
    case 'R': return Key::Right;
    default: return Key::Down;
  }
}

TEST(JourneyTest, FromTheTitleThroughThePasswordOfLevel40ToTheFinale) {
  const std::string solution = SolutionOfLevel40();
  ASSERT_FALSE(solution.empty());
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  EnterPassword(h, h.s().Passwords[40]);
  ASSERT_TRUE(Playing(h, 40));
  EXPECT_EQ(h.s().FloorTile, 3);

  for (size_t k = 0; k < solution.size(); ++k) {
    const int64_t before = h.lv().MoveCount;
    h.KeyDown(KeyOf(solution[k]));
    h.KeyUp(KeyOf(solution[k]), 20);
    ASSERT_TRUE(h.RunUntil([&] { return h.lv().MoveCount == before + 1; }, 2'000)) << "move " << k;
    h.RunFor(50);
  }

  // The record screen waits for Return; the level screen has nothing to say after level 40.
  FScreen* f = &h.w().screen();
  auto in_finale = [&] { return f->levelanzeige.caption().empty() && f->levelanzeige.visible(); };
  for (int i = 0; i < 20 && !h.RunUntil(in_finale, 1'000); ++i) h.Press(Key::Return);
  ASSERT_TRUE(in_finale());
  EXPECT_EQ(h.s().BestMoves[40], std::to_string(solution.size()));
  EXPECT_TRUE(f->Picture2.visible()) << "after a played level the quit icon stays";
  h.RunFor(10'000);
  h.SaveShot("finale-after-level-40");
  EXPECT_EQ(h.s().Level, 40);
  EXPECT_FALSE(h.ended());

  h.Click(f->Picture2);  // the quit icon's question, answered Yes, ends the finale
  h.KeyDown(Key::Return, 100);
  h.RunFor(1'000);
  EXPECT_TRUE(h.ended());
}

}  // namespace
