// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/level_editor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An edit sequence in a few letters: a plain-text character types it; '<' is Backspace;
// 'L' 'R' 'U' 'D' move the cursor; 'z' undoes and 'y' redoes; "p<piece><col><row>" is a press,
// "d<piece><col><row>" a drag after it (columns and rows one digit each).
void Play(LevelEditor& e, const std::string& script) {
  // Each script character is one editor call, except that a press or drag also uses the next three
  // characters.
  for (size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c == 'p' || c == 'd') {
      // "p$22" becomes Paint(2, 2, '$', false): column and row are single digits, and the flag
      // says whether this continues a drag.
      e.Paint(script[i + 2] - '0', script[i + 3] - '0', script[i + 1], c == 'd');
      // Together with the loop's own step this skips all four characters of the press or drag.
      i += 3;
    } else if (c == '<') {
      e.Backspace();
    } else if (c == 'L' || c == 'R' || c == 'U' || c == 'D') {
      // Each arrow moves one cell along one axis: 'U' is (0, -1), 'R' is (1, 0).
      e.MoveCursor(c == 'L' ? -1 : c == 'R' ? 1 : 0, c == 'U' ? -1 : c == 'D' ? 1 : 0);
    } else if (c == 'z') {
      e.Undo();
    } else if (c == 'y') {
      e.Redo();
    } else {
      // A failed assertion here returns from Play only, so the case's text check still runs and
      // names the case.
      ASSERT_TRUE(e.Type(c)) << "not a cell: " << c;
    }
  }
}

struct EditCase {
  const char* name;
  const char* script;
  const char* text;  // what the level text must be after it
};

// Every case runs on an 18 by 12 editor. Text leaves out blank rows and columns round the drawing
// and each row's trailing blanks, and '-' and '_' type floor, shown as spaces: "p$22p#00" gives
// "#", an empty row, then "  $". In the edge case, after '#' the cursor is at column 1 and the R's
// stop it at column 17, so '$' lands 16 blanks after '#'.
const EditCase kEditCases[] = {
    {"nothing drawn", "", ""},
    {"the first row typed", "#####", "#####\n"},
    {"three rows, cursor led back by arrows",
     "#####DLLLLL#@$.#DLLLLL#####", "#####\n#@$.#\n#####\n"},
    {"every character of the form", "#@+$*. -_#", "#@+$*.   #\n"},
    {"backspace clears to the left", "###<<$", "#$\n"},
    {"backspace at the left edge does nothing", "<#", "#\n"},
    {"the cursor stops at the edges", "LLLUUU#RRRRRRRRRRRRRRRRRRRRRRR$", "#                $\n"},
    {"a blank row and column round the drawing are left out", "DDR#", "#\n"},
    {"undo takes back one typed cell", "###z", "##\n"},
    {"undo puts the cursor back where it was", "###zz$", "#$\n"},
    {"redo after undo", "###zzy", "##\n"},
    {"redo puts the cursor after the cell again", "##zy$", "##$\n"},
    {"a new edit drops what could be redone", "###zz.y", "#.\n"},
    {"undo beyond the first edit does nothing", "#zzzz", ""},
    {"typing the cell as it is is no edit", "#L#z", ""},
    {"a press sets a piece", "p$22p#00", "#\n\n  $\n"},
    {"a drag paints cells", "p#00d#10d#20d#30", "####\n"},
    {"a drag is undone with its press", "p#00d#10d#20z", ""},
    {"a press clears with floor", "####p 10", "# ##\n"},
    {"a drag starting on a cell as it is joins no earlier edit", "#p#00d#10z", "#\n"},
    {"undo of a press keeps the cursor", "##p$50z$", "##$\n"},
};

TEST(LevelEditorTest, EditSequencesGiveTheirLevelText) {
  for (const EditCase& c : kEditCases) {
    LevelEditor e(18, 12);
    Play(e, c.script);
    EXPECT_EQ(e.Text(), c.text) << c.name;
  }
}

TEST(LevelEditorTest, OtherCharactersAreNoEdits) {
  LevelEditor e(18, 12);
  for (char c : std::string("1aX|%\n")) EXPECT_FALSE(e.Type(c)) << c;
  // Neither the cells nor the cursor changed: the revision stays 0 and the cursor column 0.
  EXPECT_EQ(e.revision(), 0);
  EXPECT_EQ(e.cursor_column(), 0);
}

TEST(LevelEditorTest, RowsGivenAreDrawnAtTheTopLeftAndReplacedAsOneEdit) {
  // The fifth row does not fit the editor's 4 rows and is dropped.
  LevelEditor e(6, 4, {"####", "#@.#", "#$ #", "####", "#####too many rows"});
  EXPECT_EQ(e.Text(), "####\n#@.#\n#$ #\n####\n");
  // Replace counts as a single edit, so one Undo brings back all four earlier rows.
  e.Replace({"-###", "##@#"});
  EXPECT_EQ(e.Text(), " ###\n##@#\n");
  e.Undo();
  EXPECT_EQ(e.Text(), "####\n#@.#\n#$ #\n####\n");
}

TEST(LevelEditorTest, EveryChangeOfTheCellsCountsAsARevision) {
  LevelEditor e(5, 5);
  const int start = e.revision();
  e.Type('#');
  e.MoveCursor(1, 1);
  const int typed = e.revision();
  e.Undo();
  const int undone = e.revision();
  e.Redo();
  // Undo and Redo each raise the revision, although Undo returns the cells to how they started, so
  // a revision counts changes rather than naming a state.
  EXPECT_LT(start, typed);
  EXPECT_LT(typed, undone);
  EXPECT_LT(undone, e.revision());
}

}  // namespace
