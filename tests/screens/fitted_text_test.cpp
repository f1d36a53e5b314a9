// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/fitted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character 7 pixels wide, a dot 2; counts the characters measured.
struct Measure {
  long measured = 0;
  int operator()(const std::string& text) {
    measured += static_cast<long>(text.size());
    int width = 0;
    for (const char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) width += c == '.' ? 2 : 7;
    return width;
  }
};

TEST(FittedTextTest, KeepsWhatFitsAndCutsTheRestToTheLongestStartThatFitsWithDots) {
  const struct {
    const char* text;
    int width;
    const char* fitted;
  } cases[] = {
      {"Level", 35, "Level"},     // exactly its width
      {"Levels", 35, "Leve..."},  // 4 x 7 + 3 x 2 = 34
      {"Levels", 33, "Lev..."},
      {"", 0, ""},        // nothing to cut
      {"abc", 3, "..."},  // not even one character fits beside the dots
      {"\xc3\xa9\xc3\xa9\xc3\xa9", 20, "\xc3\xa9\xc3\xa9..."},  // cut between whole characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Measure measure;
    EXPECT_EQ(FittedText(c.text, c.width, std::ref(measure)), c.fitted);
  }
}

// A title of 20,000 characters is measured about as often as one that is a little too long, not
// once per character it loses.
TEST(FittedTextTest, ALongTitleIsMeasuredFewTimesOverTheRoomsLength) {
  for (const size_t length : {200u, 20'000u, 2'000'000u}) {
    SCOPED_TRACE(length);
    Measure measure;
    const std::string fitted = FittedText(std::string(length, 'x'), 200, std::ref(measure));
    EXPECT_EQ(fitted, std::string(27, 'x') + "...");  // 27 x 7 + 6 = 195
    EXPECT_LT(measure.measured, 20 * 200) << "characters measured";
  }
}

}  // namespace
