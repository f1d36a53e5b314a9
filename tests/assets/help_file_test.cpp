// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer opens the help file at topic 1 (contents) from the menu and at topic 2 (playing)
// from the help icon: the numbers must stay where the game expects them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {
// Topic number -> header line's title, in file order.
std::map<int, std::string> Topics(std::string* contents_text) {
  std::ifstream in(std::filesystem::path(KORVALITH_SOURCE_DIR) / "korvalithhelp.hlp");
  std::map<int, std::string> topics;
  std::string line;
  int current = 0;
  while (std::getline(in, line)) {
    if (line.starts_with("#")) {
      const size_t space = line.find(' ');
      current = std::stoi(line.substr(1, space - 1));
      topics[current] = line.substr(space + 1);
    } else if (current == 1) {
      *contents_text += line + "\n";
    }
  }
  return topics;
}

TEST(HelpFile, OpensWithContentsAndPlayingAtTheNumbersTheGameUses) {
  std::string contents;
  const auto topics = Topics(&contents);
  ASSERT_TRUE(topics.count(1) && topics.count(2));
  EXPECT_EQ(topics.at(1), "Contents");
  EXPECT_EQ(topics.at(2), "Playing");
}

TEST(HelpFile, ContentsListsEveryOtherTopicByNumberAndTitle) {
  std::string contents;
  const auto topics = Topics(&contents);
  EXPECT_GE(topics.size(), 5u);
  int expected = 1;
  for (const auto& [number, title] : topics) {
    EXPECT_EQ(number, expected++) << "topics are numbered 1, 2, 3 ... without gaps";
    if (number == 1) continue;
    const std::string entry = std::to_string(number) + "  " + title;
    EXPECT_NE(contents.find(entry), std::string::npos) << "contents lacks \"" << entry << "\"";
  }
}
}  // namespace
