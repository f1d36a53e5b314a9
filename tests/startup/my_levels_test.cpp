// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/my_levels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

Start StartIn(const TempDir& dir) {
  Start s;
  s.DataDir = dir.path();
  return s;
}

TEST(MyLevels, NewLevelsTakeTheFirstFreeNumberAndALevelSavedAgainKeepsItsPlace) {
  TempDir dir;
  const Start s = StartIn(dir);
  // Level 1 starts out titled "Untitled 2", so the number 2 is taken before any save.
  dir.Write(kMyLevelsFileName, MyLevelsText({{{"###", "#@#"}, "Untitled 2"}}));
  // Number 0 appends a new level; an empty title takes the first free "Untitled N": 1, then 3
  // (since 2 is taken); saving number 1 replaces "Untitled 2", which frees 2 for the last save.
  const struct {
    int number;
    MyLevel level;
    SavedLevel saved;
  } saves[] = {
      {0, {{"#####", "#@$.#", "#####"}, ""}, {2, "Untitled 1"}},
      {0, {{"####", "#@.#"}, ""}, {3, "Untitled 3"}},
      {1, {{"#+#"}, "Mine"}, {1, "Mine"}},
      {9, {{"#"}, ""}, {4, "Untitled 2"}},  // a number past the end adds the level
  };
  for (const auto& save : saves) {
    const SavedLevel saved = SaveMyLevel(s, save.number, save.level);
    EXPECT_EQ(saved.number, save.saved.number) << save.saved.title;
    EXPECT_EQ(saved.title, save.saved.title);
  }
  // Levels are written in number order after a "Title: My levels" header, and the last level has
  // no trailing blank line.
  EXPECT_EQ(dir.Read(kMyLevelsFileName),
            "Title: My levels\n\n#+#\nTitle: Mine\n\n#####\n#@$.#\n#####\nTitle: Untitled 1\n\n"
            "####\n#@.#\nTitle: Untitled 3\n\n#\nTitle: Untitled 2\n");
  const std::vector<MyLevel> read = ReadMyLevels(s);
  // Index 0 holds level number 1, so index 1 is the first level that was saved as new.
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[1].rows, (std::vector<std::string>{"#####", "#@$.#", "#####"}));
  EXPECT_EQ(read[2].title, "Untitled 3");
}

TEST(MyLevels, AnUnsavedEditReadsBackAsWrittenEvenWhereTheTextFormCouldNot) {
  TempDir dir;
  const Start s = StartIn(dir);
  // Before anything is kept, no edit is reported.
  EXPECT_FALSE(ReadUnsavedEdit(s));
  // Leading spaces, an empty row, a "-" row and a double space in the title must all survive the
  // round trip, together with the level number.
  const UnsavedEdit edit{{{"  $", "", " #@.# ", "-"}, "A title with  spaces"}, 12};
  KeepUnsavedEdit(s, edit);
  const std::optional<UnsavedEdit> read = ReadUnsavedEdit(s);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->level.rows, edit.level.rows);
  EXPECT_EQ(read->level.title, edit.level.title);
  EXPECT_EQ(read->number, 12);
  ForgetUnsavedEdit(s);
  EXPECT_FALSE(ReadUnsavedEdit(s));
  dir.Write(kUnsavedEditFileName, "level x1\nrow #\n");
  EXPECT_EQ(ReadUnsavedEdit(s)->number, 0) << "a level that is no number edits a new one";
}

}  // namespace
