// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each screen, reached through the real program on the virtual clock, against its golden PNG.
// KORVALITH_UPDATE_GOLDENS=1 rewrites them (see HACKING.md).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "graphics/sprites.h"
#include "screens/password_entry.h"
#include "tests/golden/golden_image.h"
#include "tests/support/large_boards.h"
#include "tests/support/screen_helpers.h"

namespace fs = std::filesystem;

namespace {

// The level is in play and the figure stands on its start cell.
bool LevelUp(Harness& h, int level) {
  // A level counts as up when the level number matches, the level display shows, the first title
  // button is gone and the player's sprite stands at the level's start position.
  const FScreen& f = h.w().screen();
  const Rect player = f.Sprite[kPlayerBox]->bounds();
  return h.s().Level == level && f.levelanzeige.visible() && !f.Buttons[0]->visible() &&
         player.x == h.lv().PlayerX && player.y == h.lv().PlayerY;
}

void StartGame(Harness& h) {
  ASSERT_TRUE(ReachTitle(h));
  h.Click(*h.w().screen().Buttons[0]);
  // Buttons[0] starts the game; the wait allows up to 20 s of virtual time for level 1 to be up.
  ASSERT_TRUE(h.RunUntil([&] { return LevelUp(h, 1); }, 20'000));
}

// Level 1 is solved by walking right: three steps, then five pushes.
void SolveLevel1(Harness& h) {
  StartGame(h);
  // An ASSERT in StartGame returns only from StartGame, so its fatal failure must be checked here
  // before going on.
  if (testing::Test::HasFatalFailure()) return;
  // Right stays held down through all eight moves until the level is solved and the moves display
  // hides.
  h.KeyDown(Key::Right);
  ASSERT_TRUE(h.RunUntil([&] { return !h.w().screen().movesanzeige.visible(); }, 30'000))
      << "the screens after the level never came";
  h.KeyUp(Key::Right);
  h.RunFor(100);  // ten ticks: every line of the page is printed
}

void MessageBoxShown(Harness& h) {
  // Fails the test when no message box appears within 5 s.
  ASSERT_TRUE(h.RunUntil([&] { return h.w().message_box_shown(); }, 5'000));
}

void TitleMenu(Harness& h) { ASSERT_TRUE(ReachTitle(h)); }

void TitleMenuButtonLit(Harness& h) {
  ASSERT_TRUE(ReachTitle(h));
  const Rect b = h.w().screen().Buttons[1]->bounds();
  // The pointer rests on the centre of Buttons[1], which lights it: HotButton becomes 1.
  h.MouseMove(b.x + b.w / 2, b.y + b.h / 2);
  ASSERT_TRUE(h.RunUntil([&] { return h.s().HotButton == 1; }, 1'000));
}

void PasswordPrompt(Harness& h) {
  ASSERT_TRUE(ReachTitle(h));
  h.Click(*h.w().screen().Buttons[1]);
  // Buttons[1] asks for a password; the prompt is up once the focus is in the password box.
  ASSERT_TRUE(h.RunUntil([&] { return h.w().focus() == &h.w().screen().TB_Password; }, 1'000));
}

void WrongPassword(Harness& h) {
  ASSERT_TRUE(ReachTitle(h));
  // The shot is taken once LA_Wrong shows for the entered word.
  EnterPassword(h, "NOTAWORD");
  ASSERT_TRUE(h.RunUntil([&] { return h.w().screen().LA_Wrong.visible(); }, 2'000));
}

// The floor tile goes round 3, 4, 5 from level 1 on.
std::function<void(Harness&)> LevelByPassword(int level, int floor_tile) {
  // Captures by value: the returned function runs in the test, after this call is over. The
  // password comes from the game's own list, and the floor tile is asserted so that a change of
  // tile fails here rather than as a pixel difference.
  return [=](Harness& h) {
    ASSERT_TRUE(ReachTitle(h));
    EnterPassword(h, h.s().Passwords[static_cast<size_t>(level)]);
    ASSERT_TRUE(h.RunUntil([&] { return LevelUp(h, level); }, 20'000));
    ASSERT_EQ(h.s().FloorTile, floor_tile);
  };
}

// Halfway through the first push of level 1, after both boxes have moved.
void PushMidGlide(Harness& h) {
  StartGame(h);
  if (testing::Test::HasFatalFailure()) return;
  h.KeyDown(Key::Right);
  const FScreen& f = h.w().screen();
  // Mid-glide: the gem box 32 pixels ahead of the player and the player half a cell into its step,
  // as x = 112 gives 112 % 32 = 16.
  ASSERT_TRUE(h.RunUntil(
      [&] {
        const Rect gem = f.Sprite[kGemBox]->bounds(), player = f.Sprite[kPlayerBox]->bounds();
        return gem.x == player.x + 32 && player.x % 32 == 16;
      },
      20'000));
  // Three moves done means the glide caught is the fourth move's, the first push.
  ASSERT_EQ(h.lv().MoveCount, 3) << "the fourth move is the first push";
}

void SpeedControls(Harness& h) {
  StartGame(h);
  if (testing::Test::HasFatalFailure()) return;
  h.Press(Key::F1);
  const FScreen& f = h.w().screen();
  // Up once the slider shows and Picture2 is hidden.
  ASSERT_TRUE(h.RunUntil([&] { return f.SL_Speed.visible() && !f.Picture2.visible(); }, 1'000));
}

void QuitQuestion(Harness& h) {
  StartGame(h);
  if (testing::Test::HasFatalFailure()) return;
  // Picture2 asks whether to quit.
  h.Click(h.w().screen().Picture2);
  MessageBoxShown(h);
}

void MissingLevelFile(Harness& h) {
  ASSERT_TRUE(ReachTitle(h));
  // Level 1 was removed by WithoutLevel1, so starting the game shows a message box.
  h.Click(*h.w().screen().Buttons[0]);
  MessageBoxShown(h);
}

void Finale(Harness& h) {
  ASSERT_TRUE(ReachTitle(h));
  // FinaleCode is entered as a password, and the wait is for the level number to become
  // kFinaleLevel.
  EnterPassword(h, FinaleCode);
  ASSERT_TRUE(h.RunUntil([&] { return h.s().Level == kFinaleLevel; }, 2'000));
  h.RunFor(1'000);  // the first page of the credits
}

// Level 1 solved before in `moves` moves and `pushes` pushes: no record is beaten again.
Harness::Setup RecordOfLevel1(int moves, int pushes) {
  return [moves, pushes](const TempDir& d) {
    for (const auto& [file, record] : {std::pair{"bestmoves", moves}, {"bestpushes", pushes}}) {
      std::string records = std::to_string(record) + "\r\n";
      for (int k = 2; k <= 100; ++k) records += "999999\r\n";
      d.Write(file, records);
    }
  };
}

// Removes level 1 from the temporary folder's levels.
void WithoutLevel1(const TempDir& d) { fs::remove(d.path() / "levels" / "level1"); }

// The board drawn in a level's golden, kept under tests/golden/levels: the shipped set may change.
Harness::Setup DrawnLevel(int level) {
  return [level](const TempDir& d) {
    const std::string name = "level" + std::to_string(level);
    // Read in binary so the board's bytes reach the game unchanged.
    std::ifstream in(fs::path(KORVALITH_SOURCE_DIR) / "tests" / "golden" / "levels" / name,
                     std::ios::binary);
    d.Write("levels/" + name, {std::istreambuf_iterator<char>(in), {}});
  };
}

// The chooser of a shipped set whose boards and titles the test gives: two levels solved, one
// of them with a kept solution, the password of level 9 entered, the rest locked.
void ChooserSet(const TempDir& d) {
  const fs::path boards = fs::path(KORVALITH_SOURCE_DIR) / "tests" / "golden" / "levels";
  std::string source;
  for (int n = 1; n <= 12; ++n) {
    // Twelve levels cycle through the four drawn boards: 1 + (n - 1) % 4 gives 1 for level 5 and 4
    // for level 12.
    std::ifstream in(boards / ("level" + std::to_string(1 + (n - 1) % 4)), std::ios::binary);
    d.Write("levels/level" + std::to_string(n), {std::istreambuf_iterator<char>(in), {}});
    // levels.txt gives each level a title, a move count of 10 times its number, and a small board.
    source += "Title: Board " + std::to_string(n) + "\nMoves: " + std::to_string(10 * n) +
              "\n#####\n#@$.#\n#####\n\n";
  }
  d.Write("levels/levels.txt", source);
  // Move records for levels 1 and 2, then 999999 for levels 3 to 100; solutions holds one line and
  // passwordsentered the number 9.
  std::string records = "8\r\n21\r\n";
  for (int k = 3; k <= 100; ++k) records += "999999\r\n";
  d.Write("bestmoves", records);
  d.Write("solutions", "rrrRRRRR\r\n");
  d.Write("passwordsentered", "9\r\n");
}

void LevelChooser(Harness& h) {
  ASSERT_TRUE(ReachTitle(h));
  // L on the title opens the level chooser; it is up once the first title button hides, and 100 ms
  // more pass before the shot.
  h.Press(Key::L);
  ASSERT_TRUE(h.RunUntil([&] { return !h.w().screen().Buttons[0]->visible(); }, 5'000));
  h.RunFor(100);
}

void LevelEditorEmpty(Harness& h) {
  LevelChooser(h);
  if (testing::Test::HasFatalFailure()) return;
  // E in the chooser opens the editor.
  h.Press(Key::E);
  h.RunFor(100);
}

// A board pasted into the editor, proven, with the cells no gem may enter dotted.
void LevelEditorVerdict(Harness& h) {
  LevelEditorEmpty(h);
  if (testing::Test::HasFatalFailure()) return;
  // The board arrives as one paste event; 200 ms pass before the shot.
  h.Send(MakeTextEvent(PlatformEvent::Type::Pasted,
                       "#######\n#@ $ .#\n# $  .#\n#     #\n#######\n"));
  h.RunFor(200);
}

void CollectionChooser(const TempDir& d) {
  std::ifstream in(fs::path(KORVALITH_SOURCE_DIR) / "tests" / "fixtures" / "collection.txt",
                   std::ios::binary);
  // The fixture is copied in binary to the temporary folder, where options.collection names it.
  d.Write("collection.txt", {std::istreambuf_iterator<char>(in), {}});
}

void CollectionOnItsChooser(Harness& h) {
  ASSERT_TRUE(
      h.RunUntil([&] { return h.has_game() && !h.w().screen().Buttons[0]->visible(); }, 5'000));
  h.RunFor(100);
}

ProgramOptions WithCollection() {
  ProgramOptions options;
  options.collection = "collection.txt";
  return options;
}

// Two levels larger than the field, shown with cells of 16 and of 8.
void ZoomedCollection(const TempDir& d) {
  std::string text;
  // Each board is its rows one per line, with a blank line after it to end the board.
  for (const auto& board : {ThirtyByTwenty(), FiftyByThirty()}) {
    for (const std::string& row : board) text += row + "\n";
    text += "\n";
  }
  d.Write("zoomed.txt", text);
}

ProgramOptions ZoomedLevel(int level) {
  ProgramOptions options;
  options.collection = "zoomed.txt";
  // 1 picks the first board written by ZoomedCollection, 2 the second.
  options.collection_level = level;
  return options;
}

void ZoomedLevelDrawn(Harness& h) {
  ASSERT_TRUE(h.RunUntil(
      [&] {
        const Rect player = h.w().screen().Sprite[kPlayerBox]->bounds();
        // Waits for the moves display and for the player box's top to be above y 480 before the
        // shot.
        return h.w().screen().movesanzeige.visible() && player.y < 480;
      },
      20'000));
  h.RunFor(100);
}

struct GoldenScreen {
  const char* name;  // of the test and of its PNG
  std::function<void(Harness&)> reach;
  // None when the case writes no files of its own.
  Harness::Setup setup = nullptr;
  ProgramOptions options = {};
};
// Lets GoogleTest print a case by its name instead of its bytes.
void PrintTo(const GoldenScreen& c, std::ostream* os) { *os << c.name; }

class GoldenScreenTest : public testing::TestWithParam<GoldenScreen> {};

TEST_P(GoldenScreenTest, ShowsItsGolden) {
  const GoldenScreen& screen = GetParam();
  // Each case gets a fresh harness with its own setup and options.
  Harness h(screen.setup, 1920, screen.options);
  screen.reach(h);
  if (HasFatalFailure()) return;
  // A program that ended shows no screen to compare; its error is printed.
  ASSERT_FALSE(h.ended()) << h.error();

  const Image shown = h.Shown();
  const fs::path golden = GoldenPath(screen.name);
  // In rewrite mode the shot becomes the golden and the test is skipped, so a rewrite never passes
  // as a comparison.
  if (RewriteRequested()) {
    RewriteGolden(shown, golden);
    GTEST_SKIP() << "rewrote " << golden << " instead of comparing";
  }
  EXPECT_TRUE(MatchesGolden(shown, golden));
}

// The test names come from the case names, so each must be unique and fit a GoogleTest name;
// RecordScreen and LevelDoneScreen solve the same level without and with earlier records.
INSTANTIATE_TEST_SUITE_P(
    Screens, GoldenScreenTest,
    testing::Values(GoldenScreen{"TitleMenu", TitleMenu},
                    GoldenScreen{"TitleMenuButtonLit", TitleMenuButtonLit},
                    GoldenScreen{"PasswordPrompt", PasswordPrompt},
                    GoldenScreen{"WrongPassword", WrongPassword},
                    GoldenScreen{"Level2Floor4", LevelByPassword(2, 4), DrawnLevel(2)},
                    GoldenScreen{"Level3Floor5", LevelByPassword(3, 5), DrawnLevel(3)},
                    GoldenScreen{"Level4Floor3", LevelByPassword(4, 3), DrawnLevel(4)},
                    GoldenScreen{"PushMidGlide", PushMidGlide, DrawnLevel(1)},
                    GoldenScreen{"RecordScreen", SolveLevel1},
                    GoldenScreen{"LevelDoneScreen", SolveLevel1, RecordOfLevel1(8, 5)},
                    GoldenScreen{"SpeedControls", SpeedControls, DrawnLevel(1)},
                    GoldenScreen{"QuitQuestion", QuitQuestion, DrawnLevel(1)},
                    GoldenScreen{"MissingLevelFile", MissingLevelFile, WithoutLevel1},
                    GoldenScreen{"Finale", Finale},
                    GoldenScreen{"LevelChooser", LevelChooser, ChooserSet},
                    GoldenScreen{"LevelEditorEmpty", LevelEditorEmpty},
                    GoldenScreen{"LevelEditorVerdict", LevelEditorVerdict},
                    GoldenScreen{"CollectionChooser", CollectionOnItsChooser, CollectionChooser,
                                 WithCollection()},
                    GoldenScreen{"LevelCells16", ZoomedLevelDrawn, ZoomedCollection, ZoomedLevel(1)},
                    GoldenScreen{"LevelCells8", ZoomedLevelDrawn, ZoomedCollection, ZoomedLevel(2)}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
