// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level chooser on the shipped set and on a collection, driven through the real program.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "screens/chooser_layout.h"
#include "screens/level_chooser.h"
#include "solver/plain_text.h"
#include "startup/chooser_files.h"
#include "startup/collection.h"
#include "startup/data_files.h"
#include "startup/level_records.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_helpers.h"

namespace fs = std::filesystem;

namespace {

// The card the chooser frames as highlighted, or -1 when no chooser shows.
int HighlightedSlot(Harness& h) {
  // Samples one pixel just inside the left edge of each card at half its height and returns the
  // first card whose pixel has the frame colour Rgb{255, 220, 0}.
  const Image shown = h.Shown();
  for (int slot = 0; slot < kCardsPerPage; ++slot) {
    const Rect card = CardRect(slot);
    if (shown.At(card.x + 1, card.y + card.h / 2) == Rgb{255, 220, 0}) return slot;
  }
  return -1;
}

// The line below the cards holds a note, which is red, instead of the grey totals.
bool NoteShown(Harness& h) {
  // Looks for a reddish pixel in a 16-pixel band from kTotalsLineY across x 40 to 599; grey has
  // equal channels, so a grey pixel with red above 150 also has green above 100 and never counts.
  const Image shown = h.Shown();
  for (int y = kTotalsLineY; y < kTotalsLineY + 16; ++y) {
    for (int x = 40; x < 600; ++x) {
      const Rgb p = shown.At(x, y);
      if (p.r > 150 && p.g < 100 && p.b < 100) return true;
    }
  }
  return false;
}

bool ChooserAt(Harness& h, int slot) {
  return h.RunUntil([&] { return HighlightedSlot(h) == slot; }, 5'000);
}

// The level is in play and the figure stands on its start cell.
bool InLevel(Harness& h, int level) {
  return h.RunUntil(
      [&] {
        // Besides the level number, the level display must be visible and the figure's sprite box
        // must match the player's recorded position with its top above 480.
        const Rect player = h.w().screen().Sprite[kPlayerBox]->bounds();
        return h.s().Level == level && h.w().screen().levelanzeige.visible() &&
               player.x == h.lv().PlayerX && player.y == h.lv().PlayerY && player.y < 480;
      },
      20'000);
}

// One line for each level from 1 to 100, each ending in CR LF and holding the given record or
// kNoRecord; {{1, 8}} gives "8\r\n" followed by 99 kNoRecord lines.
std::string Records(const std::map<int, int>& solved) {
  std::string bytes;
  for (int k = 1; k <= 100; ++k)
    bytes += (solved.count(k) ? std::to_string(solved.at(k)) : std::string(kNoRecord)) + "\r\n";
  return bytes;
}

std::string Fixture(const std::string& name) {
  // Read as binary so line endings stay as written; a file that cannot be opened yields an empty
  // string.
  std::ifstream in(fs::path(KORVALITH_SOURCE_DIR) / "tests" / "fixtures" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// ---- Which levels of the shipped set are open ----

struct OpenCase {
  const char* name;
  std::map<int, int> solved;  // level: its record
  std::set<int> entered;
  std::vector<int> open;  // of levels 1 to 8
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class ShippedOpenTest : public testing::TestWithParam<OpenCase> {};

// Records pass through the bestmoves file and LoadBestMoves, and entered passwords through
// RememberEnteredPassword and ReadEnteredPasswords, so each case checks the files' round trip as
// well as ShippedLevelOpen.
TEST_P(ShippedOpenTest, OpensTheFirstTheSolvedTheNextAndTheEntered) {
  const OpenCase& c = GetParam();
  const TempDir dir;
  dir.Write("bestmoves", Records(c.solved));
  Start s;
  s.DataDir = dir.path();
  LoadBestMoves(s);
  for (int level : c.entered) RememberEnteredPassword(s, level);
  const std::set<int> entered = ReadEnteredPasswords(s);
  const std::vector<std::string> records(s.BestMoves.begin(), s.BestMoves.end());
  std::vector<int> open;
  for (int n = 1; n <= 8; ++n)
    if (ShippedLevelOpen(records, entered, n)) open.push_back(n);
  EXPECT_EQ(open, c.open);
}

// Level 1 is always open; a solved level opens itself and the next, so solving 5 alone opens 5 and
// 6; an entered password opens only its own level; a record of 999999 leaves level 2 unsolved, so
// only 1 is open.
INSTANTIATE_TEST_SUITE_P(Cases, ShippedOpenTest,
                         testing::Values(OpenCase{"Fresh", {}, {}, {1}},
                                         OpenCase{
                                             "FirstTwoSolved", {{1, 8}, {2, 20}}, {}, {1, 2, 3}},
                                         OpenCase{"SolvedOutOfOrder", {{5, 51}}, {}, {1, 5, 6}},
                                         OpenCase{"PasswordsEntered", {}, {4, 7}, {1, 4, 7}},
                                         OpenCase{"NoRecordIsNotSolved", {{2, 999999}}, {}, {1}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(ChooserFiles, CollectionsOfOneNameAreToldApartByTheirFolders) {
  const std::vector<fs::path> files = {"/home/a/sets/levels.txt", "/home/b/levels.txt",
                                       "/home/a/mine.txt", "other/mine.sok", "/levels.txt"};
  // A name shared by several files gets its parent folder in front ("sets/levels.txt",
  // "b/levels.txt"), while "/levels.txt" has no folder to add; "mine.txt" and "mine.sok" differ by
  // extension and stay bare.
  EXPECT_EQ(CollectionNames(files),
            (std::vector<std::string>{"sets/levels.txt", "b/levels.txt", "mine.txt", "mine.sok",
                                      "levels.txt"}));
}

TEST(ChooserFiles, AnEnteredPasswordIsRememberedOnceAndTheRecordsAreUntouched) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  const std::string records = h.dir().Read("bestmoves");
  // Passwords is indexed by level, so entry 7 opens level 7.
  EnterPassword(h, h.s().Passwords[7]);
  ASSERT_TRUE(InLevel(h, 7));
  // The file gains one CR LF line with the level number, and bestmoves stays byte for byte the
  // same.
  EXPECT_EQ(h.dir().Read(kEnteredPasswordsFileName), "7\r\n");
  EXPECT_EQ(h.dir().Read("bestmoves"), records);
  RememberEnteredPassword(h.s(), 7);
  EXPECT_EQ(h.dir().Read(kEnteredPasswordsFileName), "7\r\n") << "once, not twice";
}

// ---- Choosing ----

void SolvedUpTo3(const TempDir& d) { d.Write("bestmoves", Records({{1, 8}, {2, 20}, {3, 17}})); }

TEST(Chooser, ReturnPlaysTheHighlightedLevelAsItsPasswordWould) {
  // Levels 1 to 3 solved leave 4 as the first open unsolved level; slots count from 0, so slot 3
  // is level 4 and slot 4 is the locked level 5.
  Harness chosen(SolvedUpTo3);
  ASSERT_TRUE(ReachTitle(chosen));
  chosen.Press(Key::L);
  ASSERT_TRUE(ChooserAt(chosen, 3)) << "the first open unsolved level, 4, is highlighted";
  chosen.Press(Key::Right);
  ASSERT_TRUE(ChooserAt(chosen, 4));
  ASSERT_FALSE(NoteShown(chosen));
  chosen.KeyDown(Key::Return);  // level 5 is locked
  // The note is checked after one step with Return still held, so it must appear when the key goes
  // down, not when it is released.
  chosen.RunFor(1);
  EXPECT_TRUE(NoteShown(chosen)) << "it says how it opens";
  chosen.KeyUp(Key::Return);
  chosen.RunFor(500);
  EXPECT_EQ(HighlightedSlot(chosen), 4) << "a locked level does not start";
  chosen.Press(Key::Left);
  ASSERT_TRUE(ChooserAt(chosen, 3));
  chosen.Press(Key::Return);
  ASSERT_TRUE(InLevel(chosen, 4));
  EXPECT_EQ(chosen.s().FloorTile, 3);

  Harness typed(SolvedUpTo3);
  ASSERT_TRUE(ReachTitle(typed));
  EnterPassword(typed, typed.s().Passwords[4]);
  ASSERT_TRUE(InLevel(typed, 4));
  // Both runs start from the same records, so the whole screens can be compared pixel for pixel.
  EXPECT_TRUE(chosen.Shown() == typed.Shown()) << "the level starts as by its password";
}

TEST(Chooser, ANoteStaysUntilAKeyThatDoesSomething) {
  Harness h(SolvedUpTo3);
  ASSERT_TRUE(ReachTitle(h));
  h.Press(Key::L);
  ASSERT_TRUE(ChooserAt(h, 3));
  h.Press(Key::Right);
  ASSERT_TRUE(ChooserAt(h, 4));
  h.Press(Key::Return);  // level 5 is locked
  h.RunFor(300);
  ASSERT_TRUE(NoteShown(h));
  h.Press(Key::H);  // a key the chooser has no use for, pressed and released
  h.RunFor(300);
  EXPECT_TRUE(NoteShown(h));
  h.Press(Key::Left);
  ASSERT_TRUE(ChooserAt(h, 3));
  EXPECT_FALSE(NoteShown(h));
}

TEST(Chooser, AClickPlaysTheLevelOfItsCard) {
  Harness h(SolvedUpTo3);
  ASSERT_TRUE(ReachTitle(h));
  h.Press(Key::L);
  ASSERT_TRUE(ChooserAt(h, 3));
  const Rect card = CardRect(1);
  // A press and release inside the second card (slot 1) starts level 2 while the highlight is
  // still on slot 3.
  h.MouseDown(card.x + 40, card.y + 40);
  h.MouseUp(card.x + 40, card.y + 40, 20);
  ASSERT_TRUE(InLevel(h, 2));
  EXPECT_EQ(h.s().FloorTile, 4);
}

TEST(Chooser, EscapeGoesBackToTheTitleOrToTheLevelAsItWas) {
  // BoardAsLevel1 puts this board in as level 1, and with no records the chooser highlights slot
  // 0.
  Harness h(BoardAsLevel1({"#######", "#@ $ .#", "#######"}));
  ASSERT_TRUE(ReachTitle(h));
  h.Press(Key::L);
  ASSERT_TRUE(ChooserAt(h, 0));
  h.Press(Key::Escape);
  ASSERT_TRUE(h.RunUntil([&] { return TitleShown(h); }, 5'000));

  StartOn(h);
  Move(h, Key::Right);
  const Image before = h.Shown();
  h.Press(Key::L);
  ASSERT_TRUE(ChooserAt(h, 0));
  h.Press(Key::Escape);
  ASSERT_TRUE(InLevel(h, 1));
  h.RunFor(200);
  // The move count survives the visit to the chooser, so the level is resumed rather than
  // restarted.
  EXPECT_EQ(h.lv().MoveCount, 1);
  EXPECT_TRUE(h.Shown() == before) << "the field is drawn again as it was";
  Move(h, Key::Right);
  EXPECT_EQ(h.lv().MoveCount, 2) << "play goes on";
}

// ---- Collections ----

ProgramOptions CollectionOptions(int level = 0) {
  // Level 0 opens the collection on its chooser; a positive level starts that level directly, as
  // the collection tests below show.
  ProgramOptions options;
  options.collection = "collection.txt";
  options.collection_level = level;
  return options;
}

void WriteCollection(const TempDir& d) { d.Write("collection.txt", Fixture("collection.txt")); }

// Titled below the boards, as collections are written, with three levels that cannot be played.
const char kRefusals[] =
    "\xEF\xBB\xBFRefusals\nAuthor: Someone\n\n"
    "#######\n#@$ $.#\n#######\nTitle: Crowded\n\n"
    "######\n#@ **#\n######\nTitle: Home\n\n"
    "#######\n#$  . #\n#  @ .#\n#######\nTitle: Stuck\n\n"
    "#####\n#@$.#\n#####\nTitle: Fine\n";

const struct {
  int level;
  std::string fault;
} kRefused[] = {
    {1, "line 4: the board has more gems (2) than targets (1)"},
    {2, "line 9: every gem is on a target already"},
    {3, "line 14: the gem in row 2, column 2 can never be pushed onto a target"},
};

// The first line names the set, and each "Title:" line below a board names that board; a refused
// level keeps its title and fault but gets no terrain, while "Fine" keeps its terrain.
TEST(Collection, TakesTitlesFromBelowTheBoardsAndRefusesWhatCannotBePlayed) {
  const TempDir d;
  const CollectionOpening opened =
      CollectionFromText(kRefusals, d.path() / "refusals.txt", d.path());
  ASSERT_NE(opened.set, nullptr) << opened.error;
  EXPECT_EQ(opened.set->name, "Refusals") << "the collection's own title, not its file's name";
  std::vector<std::string> titles;
  for (const SetLevel& level : opened.set->levels) titles.push_back(level.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Crowded", "Home", "Stuck", "Fine"}));
  for (const auto& c : kRefused) {
    const SetLevel& level = opened.set->levels[static_cast<size_t>(c.level - 1)];
    EXPECT_EQ(level.fault, c.fault);
    EXPECT_TRUE(level.terrain.empty()) << "level " << c.level;
  }
  EXPECT_FALSE(opened.set->levels[3].terrain.empty());
  EXPECT_EQ(CollectionFromText(Fixture("collection.txt"), d.path() / "collection.txt", d.path())
                .set->name,
            "collection.txt")
      << "a collection without a title of its own goes by its file's name";
}

TEST(Collection, KeepsItsRecordsByBoardAndGoesBackToItsChooserAfterTheLast) {
  // With CollectionOptions() the program opens straight on the collection's chooser, and the
  // shipped records file must hold only kNoRecord lines.
  Harness h(WriteCollection, 1920, CollectionOptions());
  ASSERT_TRUE(ChooserAt(h, 0)) << h.error();
  const std::string shipped_records = h.dir().Read("bestmoves");
  ASSERT_EQ(shipped_records, Records({}));

  h.Press(Key::Return);
  ASSERT_TRUE(InLevel(h, 1));
  // A new record: the record screen waits for Return.
  const auto solve = [&](int pushes) {
    // Each press of right is one move and, on these boards, one push, matching the kept records
    // "1"/"R" and "2"/"RR".
    for (int k = 0; k < pushes; ++k) Move(h, Key::Right);
    h.RunUntil([&] { return !h.w().screen().movesanzeige.visible(); }, 10'000);
    h.Press(Key::Return);
  };
  solve(1);
  // Levels 2 and 3 of the fixture are the oversized board and the one with an unknown character,
  // so play goes from 1 to 4.
  ASSERT_TRUE(InLevel(h, 4)) << "the two levels that cannot be played are passed over";
  solve(2);
  ASSERT_TRUE(ChooserAt(h, 0)) << "after the last level the chooser comes back";

  // The bests are indexed by level number, so index 2 is the skipped level, still at kNoRecord.
  const auto bests = ReadSetBests(h.s(), *h.s().Collection, false);
  const std::vector<std::string> kept = {bests[1].moves, bests[1].moves_solution, bests[2].moves,
                                         bests[4].moves, bests[4].pushes_solution};
  EXPECT_EQ(kept, (std::vector<std::string>{"1", "R", kNoRecord, "2", "RR"}));
  const std::string by_board = h.dir().Read(kLevelRecordsFileName);
  // A collection's records go to one file keyed by board, one line for each of the two solved
  // levels, and not into bestmoves, a collection folder or a solutions folder.
  EXPECT_EQ(std::count(by_board.begin(), by_board.end(), '\n'), 2) << "a line a level solved";
  EXPECT_FALSE(
      fs::exists(h.dir().path() / CollectionFolder("collection.txt", Fixture("collection.txt"))))
      << "no folder of the file's own";
  EXPECT_EQ(h.dir().Read("bestmoves"), shipped_records) << "the shipped set's records";
  EXPECT_FALSE(fs::exists(h.dir().path() / "solutions"));
  EXPECT_EQ(ReadRecentCollections(h.s()), std::vector<fs::path>{h.dir().path() / "collection.txt"});
}

TEST(Collection, LevelOptionStartsThatLevelWithTheHint) {
  // Level 4 is the only playable level after 1, and the option starts it at once; Buttons[0] stays
  // hidden.
  Harness h(WriteCollection, 1920, CollectionOptions(4));
  ASSERT_TRUE(InLevel(h, 4)) << h.error();
  EXPECT_EQ(h.s().FloorTile, 3);
  EXPECT_FALSE(h.w().screen().Buttons[0]->visible());
  h.Press(Key::H);
  ASSERT_TRUE(h.RunUntil([&] { return h.lv().HintShown.has_value(); }, 10'000))
      << "the hint works on a collection's level";
}

TEST(Collection, LevelOptionFaults) {
  const TempDir d;
  WriteCollection(d);
  // One byte over kMostTextBytes is enough to be refused; the message gives the limit as 1048576
  // bytes.
  d.Write("big.txt", std::string(kMostTextBytes + 1, '#'));
  d.Write("empty.txt", "just words\n");
  const struct {
    std::string file;
    int level;
    std::string error;  // the end of the message
  } cases[] = {
      {"missing.txt", 0, "was not found"},
      {"big.txt", 0, "cannot be read: it is over 1048576 bytes, the most read"},
      {"empty.txt", 0, "holds no levels"},
      {"collection.txt", 5, "has 4 levels; there is no level 5"},
      {"collection.txt", 2, "line 10: the board is 65 x 3 cells; the field holds at most 64 x 48"},
      {"collection.txt", 3, "line 16, column 5: unknown character 'X'"},
  };
  for (const auto& c : cases) {
    const CommandLineCollection opened = CollectionToOpen(d.path() / c.file, c.level, d.path());
    EXPECT_EQ(opened.set, nullptr) << c.file << " " << c.level;
    EXPECT_TRUE(opened.error.ends_with(c.error)) << opened.error;
  }
  // The same file opens for its playable level 4, so the refusals above come from the level asked
  // for, not from the file.
  EXPECT_NE(CollectionToOpen(d.path() / "collection.txt", 4, d.path()).set, nullptr);
}

TEST(Collection, TheProgramRefusesABadCollectionBeforeAnyWindow) {
  const TempDir d;
  WriteCollection(d);
  const std::string program = std::string(KORVALITH_GAME_DIR) + "/korvalith";
  const std::string out = (d.path() / "err").string();
  // Runs the built program with the display variables removed and HOME and XDG_DATA_HOME set to
  // the temporary folder, sending standard error to err; 2> truncates err, so each read sees only
  // the last run.
  const auto run = [&](const std::string& args) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY HOME=" + d.path().string() +
                                " XDG_DATA_HOME=" + d.path().string() + " " + program + " " + args +
                                " 2>" + out;
    const int status = std::system(command.c_str());
    // WEXITSTATUS takes the program's exit code out of the status std::system returns; every
    // refusal here expects 2.
    return WEXITSTATUS(status);
  };
  EXPECT_EQ(run((d.path() / "collection.txt").string() + " --level 3"), 2);
  // On the command line the message puts "level N cannot be played: " before the same fault text
  // CollectionToOpen gives.
  EXPECT_NE(d.Read("err").find("level 3 cannot be played: line 16, column 5"), std::string::npos)
      << d.Read("err");
  d.Write("refusals.txt", kRefusals);
  for (const auto& c : kRefused) {
    const std::string level = std::to_string(c.level);
    EXPECT_EQ(run((d.path() / "refusals.txt").string() + " --level " + level), 2) << level;
    EXPECT_NE(d.Read("err").find("level " + level + " cannot be played: " + c.fault + "\n"),
              std::string::npos)
        << d.Read("err");
  }
  EXPECT_EQ(run((d.path() / "nothing.txt").string()), 2);
  EXPECT_NE(d.Read("err").find("nothing.txt was not found"), std::string::npos);
  // A read that fails says what could not be read, not the library's words.
  EXPECT_EQ(run("/proc/self/pagemap"), 2);
  EXPECT_NE(d.Read("err").find("korvalith: /proc/self/pagemap cannot be read: Invalid argument"),
            std::string::npos)
      << d.Read("err");
  EXPECT_EQ(run("/dev/zero"), 2);
  // A path that is not a regular file is refused with its own message.
  EXPECT_NE(d.Read("err").find("/dev/zero cannot be read: it is not a regular file"),
            std::string::npos)
      << d.Read("err");
  // --level may be given once; a second one, or a value that is not a number, also ends with exit
  // code 2.
  EXPECT_EQ(run((d.path() / "collection.txt").string() + " --level 1 --level 3"), 2);
  EXPECT_NE(d.Read("err").find("--level is given twice"), std::string::npos) << d.Read("err");
  EXPECT_EQ(run((d.path() / "collection.txt").string() + " --level x"), 2);
}

}  // namespace

namespace {

TEST(Collection, AFileDroppedOnTheTitleOpensOnItsChooser) {
  Harness h(WriteCollection);
  ASSERT_TRUE(ReachTitle(h));
  // A drop event carries the file's path as its text; dropped on the title, the collection opens
  // on its chooser.
  h.Send(MakeTextEvent(PlatformEvent::Type::Dropped, (h.dir().path() / "collection.txt").string()));
  ASSERT_TRUE(ChooserAt(h, 0));
  h.Press(Key::Right);
  ASSERT_TRUE(ChooserAt(h, 1));
  h.Press(Key::Return);  // level 2 is too big for the field
  h.RunFor(300);
  EXPECT_EQ(HighlightedSlot(h), 1);
  h.Press(Key::Left);
  ASSERT_TRUE(ChooserAt(h, 0));
  h.Press(Key::Return);
  ASSERT_TRUE(InLevel(h, 1));
  ASSERT_NE(h.s().Collection, nullptr);
  EXPECT_EQ(h.s().Collection->levels.size(), 4u);
  EXPECT_EQ(ReadRecentCollections(h.s()), std::vector<fs::path>{h.dir().path() / "collection.txt"});
}

TEST(Collection, ALevelPastedOnTheChooserOpensAndAPasteElsewhereDoesNot) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  const std::string level = "#######\n#@ $ .#\n#######\n";
  h.Send(MakeTextEvent(PlatformEvent::Type::Pasted, level));  // on the title: nothing
  h.RunFor(200);
  h.Press(Key::L);
  ASSERT_TRUE(ChooserAt(h, 0));
  h.Press(Key::Return);
  ASSERT_TRUE(InLevel(h, 1));
  EXPECT_EQ(h.s().Collection, nullptr) << "the shipped set's first level";

  h.Press(Key::L);
  ASSERT_TRUE(ChooserAt(h, 0));
  // Pasted while the chooser shows, the board text becomes a collection of its own, which Return
  // then plays.
  h.Send(MakeTextEvent(PlatformEvent::Type::Pasted, level));
  h.RunFor(200);
  h.Press(Key::Return);
  ASSERT_TRUE(h.RunUntil([&] { return h.s().Collection != nullptr; }, 5'000));
  ASSERT_TRUE(InLevel(h, 1));
  EXPECT_EQ(h.s().Collection->levels.size(), 1u);
  EXPECT_EQ(h.lv().GemCount, 1);
}

}  // namespace
