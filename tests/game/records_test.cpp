// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Both records of a level, the pushes in the window's title, and copy and paste in a level,
// driven through the real program.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "startup/data_files.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// Walk, push, push onto the target: three moves, two pushes.
const std::initializer_list<std::string> kBoard = {"#######", "#@ $ .#", "#######"};
// The same board as kBoard, with plain line breaks as the copied text has them.
const char kBoardText[] = "#######\n#@ $ .#\n#######\n";

// The number counts from 1; the text is split at CRLF, and a last line without one runs to the
// end.
std::string LineOf(const std::string& text, int number) {
  size_t start = 0;
  for (int k = 1; k < number; ++k) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

// A records file of kRecordLines CRLF-ended lines: the given first line, then kNoRecord on every
// other.
std::string RecordsWithFirst(const std::string& first) {
  std::string bytes = first + "\r\n";
  for (int k = 2; k <= kRecordLines; ++k) bytes += std::string(kNoRecord) + "\r\n";
  return bytes;
}

// The move counter being hidden is taken as the record screen being up; false if it does not come
// within the time allowed.
bool RecordScreenShown(Harness& h) {
  return h.RunUntil([&] { return !h.w().screen().movesanzeige.visible(); }, 20'000);
}

// The run makes 3 moves and 2 pushes. On a fresh file, kNoRecord is beaten by 3. A moves record of
// 2 stands against 3, while the push record is beaten in both cases.
TEST(BothRecordsTest, EachKindIsSavedWhenBeatenAndTheMovesFileKeepsItsForm) {
  const struct {
    const char* name;
    std::string moves_record;  // line 1 of bestmoves before
    bool moves_beaten;
  } cases[] = {
      {"both beaten on a fresh file", kNoRecord, true},
      {"only the pushes: no moves record beside a lower one", "2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h([&](const TempDir& d) {
      BoardAsLevel1(kBoard)(d);
      d.Write("bestmoves", RecordsWithFirst(c.moves_record));
    });
    StartOn(h);
    // The title counts pushes only: the first Right is a walk and leaves it at 0.
    EXPECT_EQ(h.backend().title, "Korvalith  -  pushes: 0");
    Move(h, Key::Right);
    Move(h, Key::Right);
    EXPECT_EQ(h.backend().title, "Korvalith  -  pushes: 1") << "the pushes so far";
    Move(h, Key::Right);
    ASSERT_TRUE(RecordScreenShown(h)) << "a record of either kind is hailed";
    EXPECT_EQ(h.backend().title, "Korvalith") << "only a level in play shows its pushes";
    const std::string moves = h.dir().Read("bestmoves");
    // Compared whole, so the file must keep every one of its kRecordLines lines and their CRLF
    // endings.
    EXPECT_EQ(moves, RecordsWithFirst(c.moves_beaten ? "3" : c.moves_record));
    EXPECT_EQ(LineOf(h.dir().Read(kPushRecordFileName), 1), "2");
    EXPECT_EQ(LineOf(h.dir().Read(kPushRecordFileName), 2), kNoRecord);
    EXPECT_EQ(LineOf(h.dir().Read(kPushSolutionsFileName), 1), "rRR");
    // A solution is written only when the moves record is beaten.
    EXPECT_EQ(h.dir().Read(kSolutionsFileName).empty(), !c.moves_beaten);
  }
}

// Records equal to this run's 3 moves and 2 pushes are not beaten by it.
TEST(BothRecordsTest, NothingIsSavedWhenNeitherIsBeaten) {
  Harness h([&](const TempDir& d) {
    BoardAsLevel1(kBoard)(d);
    d.Write("bestmoves", RecordsWithFirst("3"));
    d.Write(kPushRecordFileName, RecordsWithFirst("2"));
  });
  StartOn(h);
  for (int k = 0; k < 3; ++k) Move(h, Key::Right);
  ASSERT_TRUE(RecordScreenShown(h)) << "the level's screen";
  EXPECT_EQ(h.dir().Read(kPushRecordFileName), RecordsWithFirst("2"));
  EXPECT_EQ(h.dir().Read("bestmoves"), RecordsWithFirst("3"));
  // Without a push record beaten, the push solutions file is never created.
  EXPECT_FALSE(std::filesystem::exists(h.dir().path() / kPushSolutionsFileName));
}

TEST(CopyPasteTest, CopyGivesTheLevelAsPlainTextWithItsTitle) {
  Harness h(BoardAsLevel1(kBoard));
  StartOn(h);
  Move(h, Key::Right);
  h.Press(Key::Copy);
  h.RunFor(100);
  const std::string copied = h.backend().clipboard;
  // The copied board is kBoardText, with the figure in her starting cell although she has already
  // walked one cell.
  EXPECT_TRUE(copied.starts_with(std::string(kBoardText) + "Title: "))
      << "as it starts: " << copied;
  EXPECT_EQ(copied.find("Solution"), std::string::npos) << "not solved yet";
  EXPECT_EQ(h.lv().MoveCount, 1) << "copying changes nothing";
}

// Blanks and line breaks between letters are skipped. Letter case is not checked, and "rrr" is
// saved as "rRR", with its pushes in capitals. Text with other letters leaves the level as it was.
TEST(CopyPasteTest, APastedSolutionPlaysFromTheStartAndCountsAsASolve) {
  const struct {
    const char* name;
    std::string pasted;
    bool solves;
  } cases[] = {
      {"letters with blanks and line breaks", "r R\nR\n", true},
      {"lower-case pushes are moves all the same", "rrr", true},
      {"words are no solution", "right right", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardAsLevel1(kBoard));
    StartOn(h);
    Move(h, Key::Right);  // dropped by the restart the paste makes
    h.Send(MakeTextEvent(PlatformEvent::Type::Pasted, c.pasted));
    if (!c.solves) {
      h.RunFor(2'000);
      EXPECT_EQ(h.lv().MoveCount, 1) << "the level goes on as it was";
      continue;
    }
    ASSERT_TRUE(h.RunUntil([&] { return LineOf(h.dir().Read("bestmoves"), 1) == "3"; }, 20'000))
        << "the player's solve, with its record";
    ASSERT_TRUE(RecordScreenShown(h));
    EXPECT_EQ(LineOf(h.dir().Read(kSolutionsFileName), 1), "rRR");
  }
}

TEST(CopyPasteTest, TheCopiedSolutionOfALevelSolvedBeforeIsInTheText) {
  Harness h([](const TempDir& d) {
    BoardAsLevel1(kBoard)(d);
    d.Write("bestmoves", RecordsWithFirst("3"));
    std::string solutions = "rRR\r\n";
    // One line per level; the levels after the first are left empty.
    for (int k = 2; k <= kLevelCount; ++k) solutions += "\r\n";
    d.Write(kSolutionsFileName, solutions);
  });
  StartOn(h);
  h.Press(Key::Copy);
  h.RunFor(100);
  EXPECT_TRUE(h.backend().clipboard.ends_with("\nSolution: rRR\n")) << h.backend().clipboard;
}

}  // namespace
