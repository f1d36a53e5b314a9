// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/plain_text.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Turns board coordinates into grid ones on the assumption that the board sits centred: left =
// (kColumns - widest row) / 2 and top = (kRows - row count) / 2, both rounded down. For example, 5
// x 3 in 18 x 12 gives left 6 and top 4. This only holds for boards that fit in the default field.
int CodeAtBoard(const Grid& grid, const std::vector<std::string>& rows, int c, int r) {
  size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.size());
  const int left = (kColumns - static_cast<int>(width)) / 2;
  const int top = (kRows - static_cast<int>(rows.size())) / 2;
  return grid.at(left + c, top + r);
}

// The rows hold a '+' at column 1, row 1 and an '@' at column 5, row 2. Each pass keeps just one
// of them, so the board is not refused for having two players.
TEST(ReadPlainText, EverySymbolBecomesItsCellCode) {
  const std::vector<std::string> rows = {"########", "#+$.*  #", "#-_ $@ #", "########"};
  // Two player symbols are refused, so each is looked at on a board of its own.
  for (const char* player : {"+", "@"}) {
    std::vector<std::string> board = rows;
    // With the '@' gone, the only player is the symbol written at column 1, row 1 on the next
    // line.
    board[2][5] = ' ';
    board[1][1] = player[0];
    const Placement placed = PlaceInGrid(board);
    ASSERT_EQ(placed.error, "");
    EXPECT_EQ(CodeAtBoard(placed.grid, board, 1, 1),
              player[0] == '+' ? Cell::PlayerOnTarget : Cell::Player);
    EXPECT_EQ(CodeAtBoard(placed.grid, board, 0, 0), Cell::Wall);
    EXPECT_EQ(CodeAtBoard(placed.grid, board, 2, 1), Cell::Gem);
    EXPECT_EQ(CodeAtBoard(placed.grid, board, 3, 1), Cell::Target);
    EXPECT_EQ(CodeAtBoard(placed.grid, board, 4, 1), Cell::GemOnTarget);
    EXPECT_EQ(CodeAtBoard(placed.grid, board, 1, 2), Cell::Floor);  // -
    EXPECT_EQ(CodeAtBoard(placed.grid, board, 2, 2), Cell::Floor);  // _
    EXPECT_EQ(CodeAtBoard(placed.grid, board, 3, 2), Cell::Floor);  // space
  }
}

// One case is a text, the title and rows expected for each of its levels, and the collection
// title, which stays empty unless a case sets it.
struct ReadCase {
  std::string name;
  std::string text;
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> boards;
  std::string collection = "";  // the collection's title
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// The cases show these rules. A number repeats the symbol after it, for example "2 " gives two
// floor cells. A '|' joins rows on one line. Lines starting with ';' or '::' are skipped, even
// inside a board. A blank line ends a level. A paragraph with no board before the first blank line
// belongs to the collection, and its first line or its Title: field names it. A Title: field below
// a board beats the line above it. CRLF line ends and a leading byte order mark are dropped.
const ReadCase kReadCases[] = {
    {"RunLength", "Runs\n5#\n#@$.#\n5#\n", {"Runs"}, {{"#####", "#@$.#", "#####"}}},
    {"RunLengthOfFloor", "Gap\n7#\n#@2 $.#\n7#\n", {"Gap"}, {{"#######", "#@  $.#", "#######"}}},
    {"BarJoinsRows", "Bars\n#####|#@$.#|#####\n", {"Bars"}, {{"#####", "#@$.#", "#####"}}},
    {"RunLengthAndBars", "Both\n5#|#@$.#|5#\n", {"Both"}, {{"#####", "#@$.#", "#####"}}},
    {"TitleField",
     "Title: The Hall\n#####\n#@$.#\n#####\n",
     {"The Hall"},
     {{"#####", "#@$.#", "#####"}}},
    {"CommentsAreSkipped",
     "; a comment with # in it\nFirst\n:: another\n#####\n#@$.#\n; inside\n#####\n",
     {"First"},
     {{"#####", "#@$.#", "#####"}}},
    {"BlankLinesSeparateLevels",
     "One\n#####\n#@$.#\n#####\n\nTwo\n######\n#@ $.#\n######\n",
     {"One", "Two"},
     {{"#####", "#@$.#", "#####"}, {"######", "#@ $.#", "######"}}},
    {"NoTitle", "#####\n#@$.#\n#####\n", {""}, {{"#####", "#@$.#", "#####"}}},
    {"WindowsLineEnds",
     "Crlf\r\n#####\r\n#@$.#\r\n#####\r\n",
     {"Crlf"},
     {{"#####", "#@$.#", "#####"}}},
    {"HeaderBelongsToTheCollection",
     "Small Set\nAuthor: Someone\nwith a line of its own\n\n#####\n#@$.#\n#####\n",
     {""},
     {{"#####", "#@$.#", "#####"}},
     "Small Set"},
    {"HeaderTitleField",
     "; made by hand\nAuthor: Someone\nTitle: Small Set\n\nOne\n#####\n#@$.#\n#####\n",
     {"One"},
     {{"#####", "#@$.#", "#####"}},
     "Small Set"},
    {"TitlesBelowTheirBoards",
     "Small Set\n\n#####\n#@$.#\n#####\nTitle: One\nAuthor: A\nComment: easy\n\n"
     "######\n#@ $.#\n######\nTitle: Two\n",
     {"One", "Two"},
     {{"#####", "#@$.#", "#####"}, {"######", "#@ $.#", "######"}},
     "Small Set"},
    {"TitleBelowBeatsTheLineAbove",
     "Set\n\n; 1\nLevel 1\n#####\n#@$.#\n#####\nTitle: One\n\nLevel 2\n"
     "######\n#@ $.#\n######\n",
     {"One", "Level 2"},
     {{"#####", "#@$.#", "#####"}, {"######", "#@ $.#", "######"}},
     "Set"},
    {"FieldsBelowABoardStayWithItWhenTheNextFollowsAtOnce",
     "#####\n#@$.#\n#####\nTitle: One\nTwo\n######\n#@ $.#\n######\n",
     {"One", "Two"},
     {{"#####", "#@$.#", "#####"}, {"######", "#@ $.#", "######"}}},
    {"AParagraphBetweenBlankLinesIsTheUpperBoards",
     "#####\n#@$.#\n#####\n\nTitle: One\n\n######\n#@ $.#\n######\n",
     {"One", ""},
     {{"#####", "#@$.#", "#####"}, {"######", "#@ $.#", "######"}}},
    {"FieldsAboveEachBoardAsTheLevelSourceHasThem",
     "; source\n\nTitle: One\nMoves: 1\n#####\n#@$.#\n#####\n\nTitle: Two\nMoves: 2\n"
     "######\n#@ $.#\n######\n",
     {"One", "Two"},
     {{"#####", "#@$.#", "#####"}, {"######", "#@ $.#", "######"}}},
    {"ByteOrderMarkBeforeATitle",
     "\xEF\xBB\xBFMarked\n#####\n#@$.#\n#####\n",
     {"Marked"},
     {{"#####", "#@$.#", "#####"}}},
    {"ByteOrderMarkBeforeABoard",
     "\xEF\xBB\xBF#####\n#@$.#\n#####\n",
     {""},
     {{"#####", "#@$.#", "#####"}}},
};

class ReadTable : public ::testing::TestWithParam<ReadCase> {};

// The levels' count is asserted before the loop so that a short reading cannot be indexed past its
// end; every level must carry no errors.
TEST_P(ReadTable, ReadsTitlesAndBoards) {
  const ReadCase& c = GetParam();
  const TextReading reading = ReadPlainText(c.text);
  EXPECT_TRUE(reading.errors.empty());
  EXPECT_EQ(reading.title, c.collection);
  ASSERT_EQ(reading.levels.size(), c.boards.size());
  for (size_t i = 0; i < c.boards.size(); ++i) {
    EXPECT_EQ(reading.levels[i].title, c.titles[i]);
    EXPECT_EQ(reading.levels[i].rows, c.boards[i]);
    EXPECT_EQ(reading.levels[i].errors, std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadTable, ::testing::ValuesIn(kReadCases),
                         [](const auto& test) { return test.param.name; });

// A fault either lands in reading.errors, for the whole text, or in the single level's errors, as
// of_the_level says.
struct FaultCase {
  std::string name;
  std::string text;
  std::string error;  // exact
  bool of_the_level;  // else of the whole text
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const FaultCase kFaultCases[] = {
    {"Empty", "", "holds no levels", false},
    {"CommentsOnly", "; one\n:: two # three\n\n", "holds no levels", false},
    {"RandomBytes", std::string("\x8f\x01\xfe\x7f\0\x10\xc3(\n\xff", 10), "holds no levels", false},
    {"TooLarge", std::string(kMostTextBytes + 1, '\n'),
     "is 1048577 bytes; a level text may hold 1048576", false},
    {"CountWithoutSymbol", "Bad\n#####\n#@$.#3\n#####\n",
     "line 3, column 6: a count stands without a symbol", true},
    {"CountBeforeBar", "Bad\n#####|#@$.#2|#####\n",
     "line 2, column 12: a count stands without a symbol", true},
    {"CountOverTheLimit", "Bad\n#####\n#@$.#101#\n", "line 3, column 6: a count over 100", true},
    {"UnknownCharacter", "Bad\n#####\n#@x.#\n#####\n", "line 3, column 3: unknown character 'x'",
     true},
    {"UnknownByteIsNamedByValue", "Bad\n#####\n#@$.#\t\n#####\n",
     "line 3, column 6: unknown character byte 0x09", true},
};

class FaultTable : public ::testing::TestWithParam<FaultCase> {};

// A whole-text fault is compared exactly and nothing else is checked for it.
TEST_P(FaultTable, NamesTheFaultAndWhereItIs) {
  const FaultCase& c = GetParam();
  const TextReading reading = ReadPlainText(c.text);
  if (!c.of_the_level) {
    EXPECT_EQ(reading.errors, std::vector<std::string>{c.error});
    return;
  }
  // A level fault must leave the whole-text errors empty.
  EXPECT_EQ(reading.errors, std::vector<std::string>{});
  // The faulty row stays in its board: it neither ends the board nor starts a level.
  ASSERT_EQ(reading.levels.size(), 1u);
  EXPECT_EQ(reading.levels[0].title, "Bad");
  EXPECT_EQ(reading.levels[0].errors, std::vector<std::string>{c.error});
}

INSTANTIATE_TEST_SUITE_P(Texts, FaultTable, ::testing::ValuesIn(kFaultCases),
                         [](const auto& test) { return test.param.name; });

// The '?' in the second board is the fault; the first level, separated by a blank line, must stay
// without errors.
TEST(ReadPlainText, AFaultBelongsToItsOwnLevelOnly) {
  const TextReading reading =
      ReadPlainText("Good\n#####\n#@$.#\n#####\n\nBad\n#####\n#@?.#\n#####\n");
  ASSERT_EQ(reading.levels.size(), 2u);
  EXPECT_EQ(reading.levels[0].errors, std::vector<std::string>{});
  EXPECT_EQ(reading.levels[1].errors.size(), 1u);
}

// The map comparisons are exact. "Author: Set Maker", above the first blank line, is part of the
// collection's header and must appear in neither level. "Moves: 1" above the first board and the
// two fields below it all go to level 0, and "Author: C" below the second board goes to level 1.
TEST(ReadPlainText, KeepsTheFieldsOfEachBoardAboveAndBelowIt) {
  const TextReading reading = ReadPlainText(
      "Author: Set Maker\n\nMoves: 1\n#####\n#@$.#\n#####\nAuthor: B\nComment: the first\n\n"
      "######\n#@ $.#\n######\nAuthor: C\n");
  ASSERT_EQ(reading.levels.size(), 2u);
  EXPECT_EQ(reading.levels[0].fields,
            (std::map<std::string, std::string>{
                {"Moves", "1"}, {"Author", "B"}, {"Comment", "the first"}}));
  EXPECT_EQ(reading.levels[1].fields, (std::map<std::string, std::string>{{"Author", "C"}}));
}

// at throws when a field is missing, so a dropped field fails the test as well as a wrong value.
TEST(ReadPlainText, KeepsFieldsBeforeTheBoard) {
  const TextReading reading =
      ReadPlainText("Title: A\nSolution: R\nMoves: 1\nPushes: 1\n#####\n#@$.#\n#####\n");
  ASSERT_EQ(reading.levels.size(), 1u);
  EXPECT_EQ(reading.levels[0].fields.at("Solution"), "R");
  EXPECT_EQ(reading.levels[0].fields.at("Moves"), "1");
}

// columns and rows_placed default to the field's size; only cases whose board outgrows the field
// set them.
struct PlaceCase {
  std::string name;
  std::vector<std::string> rows;
  std::string error_part;  // empty: placed
  int columns = kColumns, rows_placed = kRows;  // the grid's size, when placed
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// A room of w x h cells inside its walls with the figure, a gem and a target in its first row.
std::vector<std::string> WalledRoom(int w, int h) {
  // Every row starts as a wall, w - 2 floor cells and a wall; the first and last rows are then
  // made all wall.
  std::vector<std::string> rows(static_cast<size_t>(h), "#" + std::string(static_cast<size_t>(w - 2), ' ') + "#");
  rows.front() = rows.back() = std::string(static_cast<size_t>(w), '#');
  // This needs w of at least 5 and h of at least 3. For example, WalledRoom(5, 3) gives "#####",
  // "#@$.#", "#####".
  rows[1].replace(1, 3, "@$.");
  return rows;
}

// A board that fits, up to 18 wide, lands in the default grid. One that exceeds the field in
// either direction gets a grid of its own size, for example 19 x 3 or 5 x 13, up to 64 x 48; 65
// columns or 49 rows are refused. A floor cell on the edge, as in OpenRoom, leaves the room "not
// closed". Errors are matched as substrings.
const PlaceCase kPlaceCases[] = {
    {"Fits", {"#####", "#@$.#", "#####"}, ""},
    {"RaggedRows", {"####", "#@ ###", "# $ .#", "######"}, ""},
    {"FullField", WalledRoom(18, 3), ""},
    {"WiderThanTheField", WalledRoom(19, 3), "", 19, 3},
    {"TallerThanTheField", WalledRoom(5, 13), "", 5, 13},
    {"Largest", WalledRoom(64, 48), "", 64, 48},
    {"TooWide", WalledRoom(65, 3), "the board is 65 x 3 cells; the field holds at most 64 x 48"},
    {"TooTall", WalledRoom(5, 49), "the board is 5 x 49 cells; the field holds at most 64 x 48"},
    {"TwoPlayers", {"######", "#@$.@#", "######"}, "2 players"},
    {"NoPlayer", {"#####", "# $.#", "#####"}, "no player"},
    {"OpenRoom", {"#####", "#@$. ", "#####"}, "not closed"},
    {"OpenLargeRoom", {std::string(20, '#'), "#@$." + std::string(16, ' '), std::string(20, '#')},
     "not closed"},
};

class PlaceTable : public ::testing::TestWithParam<PlaceCase> {};

// A placed board must give back exactly its own rows through BoardRows, ragged rows included.
TEST_P(PlaceTable, PlacesOrRefusesWithAReason) {
  const PlaceCase& c = GetParam();
  const Placement placed = PlaceInGrid(c.rows);
  if (c.error_part.empty()) {
    EXPECT_EQ(placed.error, "");
    EXPECT_EQ(placed.grid.columns, c.columns);
    EXPECT_EQ(placed.grid.rows, c.rows_placed);
    EXPECT_EQ(BoardRows(placed.grid), c.rows);
  } else {
    EXPECT_NE(placed.error.find(c.error_part), std::string::npos) << placed.error;
  }
}

// A level file of the shipped set holds the 18 x 12 field only.
TEST(PlaceInField, RefusesWhatTheFieldCannotHold) {
  // Unlike PlaceInGrid, which grows the grid for a 19 x 3 board, PlaceInField refuses it with this
  // exact message.
  EXPECT_EQ(PlaceInField(WalledRoom(18, 12)).error, "");
  EXPECT_EQ(PlaceInField(WalledRoom(19, 3)).error,
            "the board is 19 x 3 cells; the field holds 18 x 12");
}

INSTANTIATE_TEST_SUITE_P(Boards, PlaceTable, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& test) { return test.param.name; });

struct RefusalCase {
  std::string name;
  std::vector<std::string> rows;
  std::string refusal;  // exact; empty: playable
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Fewer gems than targets, or some gems already home, is still playable. Dead gems are named by
// their board row and column counted from 1: "#$  . #" is row 2 and its '$' is column 2. Of the
// four frozen gems, the message names the top-left one.
const RefusalCase kRefusalCases[] = {
    {"Playable", {"#####", "#@$.#", "#####"}, ""},
    {"OneGemHomeOneNot", {"#######", "#@$ .*#", "#######"}, ""},
    {"FewerGemsThanTargets", {"######", "#@$..#", "######"}, ""},
    {"NotPlaced", {"#####", "# $.#", "#####"}, "the board has no player"},
    {"NoGems", {"#####", "#@ .#", "#####"}, "the board has no gems"},
    {"MoreGemsThanTargets",
     {"#######", "#@$ $.#", "#######"},
     "the board has more gems (2) than targets (1)"},
    {"EveryGemHome", {"######", "#@ **#", "######"}, "every gem is on a target already"},
    {"GemInACorner",
     {"#######", "#$  . #", "#  @ .#", "#######"},
     "the gem in row 2, column 2 can never be pushed onto a target"},
    {"GemAlongAWallWithoutTargets",
     {"#######", "#  $  #", "#   . #", "#@    #", "#######"},
     "the gem in row 2, column 4 can never be pushed onto a target"},
    {"FourGemsHoldingEachOther",
     {"#########", "#       #", "#  $$   #", "#  $$ ..#", "#@   .. #", "#########"},
     "the gem in row 3, column 4 can never be pushed onto a target"},
};

class RefusalTable : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTable, RefusesAnUnplayableBoardWithItsReason) {
  const RefusalCase& c = GetParam();
  // Refusal takes the Placement as it is, so a board that PlaceInGrid could not place, as in
  // NotPlaced, is refused with Refusal's own wording.
  EXPECT_EQ(Refusal(PlaceInGrid(c.rows)), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Boards, RefusalTable, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& test) { return test.param.name; });

TEST(PlaceInGrid, CentresTheBoardAndWallsInTheOutside) {
  const Placement placed = PlaceInGrid({"#####", "#@$.#", "#####"});
  ASSERT_EQ(placed.error, "");
  // 5 x 3 in 18 x 12: columns 6..10, rows 4..6 (from 0).
  EXPECT_EQ(placed.grid.at(7, 5), Cell::Player);
  EXPECT_EQ(placed.grid.at(8, 5), Cell::Gem);
  EXPECT_EQ(placed.grid.at(9, 5), Cell::Target);
  // Every cell except the three inside the room must be wall: the board's own walls and the whole
  // field around it alike.
  for (int i = 0; i < kCells; ++i) {
    const int c = i % kColumns, r = i / kColumns;
    if (r == 5 && c >= 7 && c <= 9) continue;
    EXPECT_EQ(placed.grid.codes[static_cast<size_t>(i)], Cell::Wall) << c << "," << r;
  }
}

TEST(PlaceInGrid, RaggedRowsArePaddedWithOutside) {
  const Placement placed = PlaceInGrid({"####", "#@ ###", "# $ .#", "######"});
  ASSERT_EQ(placed.error, "");
  // The short top row is filled out with outside cells in the grid, yet BoardRows must give it
  // back at its own length of four.
  EXPECT_EQ(BoardRows(placed.grid),
            (std::vector<std::string>{"####", "#@ ###", "# $ .#", "######"}));
}

TEST(BoardRows, ExportThenImportGivesTheSameGrid) {
  // The leading spaces of the top row are outside cells, and they must survive the round trip.
  const std::vector<std::string> rows = {"  ######", "###  . #", "#@ $ # #", "# $ .  #",
                                         "########"};
  const Placement first = PlaceInGrid(rows);
  ASSERT_EQ(first.error, "");
  EXPECT_EQ(BoardRows(first.grid), rows);
  const Placement again = PlaceInGrid(BoardRows(first.grid));
  ASSERT_EQ(again.error, "");
  // Placing the exported rows again must give an identical grid, not just identical rows.
  EXPECT_EQ(again.grid, first.grid);
}

}  // namespace
