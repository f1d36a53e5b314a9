// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor driven through the real program: drawing by keys and mouse, the verdict on
// its status line, saving into the player's own collection, the clipboard and the recovery of
// an edit a crash left unsaved.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "screens/editor_layout.h"
#include "startup/collection.h"
#include "startup/my_levels.h"
#include "tests/support/screen_helpers.h"

namespace fs = std::filesystem;

namespace {

// Input one after the other: characters typed, keys pressed and released, presses and drags.
class Script {
 public:
  // Every call schedules its events at `t_` milliseconds from now and then advances `t_`, so a
  // chain of calls keeps its order however the harness pumps.
  explicit Script(Harness& h) : h_(h) {}
  // Each character becomes a Char event, 10 ms after the one before it.
  Script& Type(const std::string& text) {
    for (char ch : text) {
      PlatformEvent e = MakeEvent(PlatformEvent::Type::Char);
      e.ch = ch;
      h_.Send(e, t_);
      t_ += 10;
    }
    return *this;
  }
  // Each press is a down at `t_` and an up 10 ms later, and the next press starts 20 ms after this
  // one.
  Script& Press(int key, int times = 1) {
    for (int k = 0; k < times; ++k) {
      h_.KeyDown(key, t_);
      h_.KeyUp(key, t_ + 10);
      t_ += 20;
    }
    return *this;
  }
  // A press on the editor's cell (column, row), dragged on over `then` cells.
  Script& Paint(int column, int row, std::initializer_list<std::pair<int, int>> then = {}) {
    h_.MouseDown(X(column), Y(row), t_);
    for (const auto& [c, r] : then) h_.MouseMove(X(c), Y(r), t_ += 10);
    // The button is released where the drag ended, or on the pressed cell itself when `then` is
    // empty.
    h_.MouseUp(X(then.size() ? std::data(then)[then.size() - 1].first : column),
               Y(then.size() ? std::data(then)[then.size() - 1].second : row), t_ += 10);
    t_ += 10;
    return *this;
  }
  // Waits until all of it has been played.
  void Run() { h_.RunFor(t_ + 100); }

 private:
  // This gives the middle of an editor cell, so the press falls inside the cell at any rounding.
  // Column 2 becomes kEditFieldX + 2 * kEditCell + kEditCell / 2.
  static int X(int column) { return kEditFieldX + column * kEditCell + kEditCell / 2; }
  static int Y(int row) { return kEditFieldY + row * kEditCell + kEditCell / 2; }
  Harness& h_;
  // `t_` is the offset of the next event, and Run waits 100 ms past it.
  int t_ = 0;
};

// Whether status line `line` (0: the verdict, 1: the difficulty, 2: the title) shows `text`,
// in one of the status colours, and nothing else.
bool Says(Harness& h, int line, const std::string& text) {
  const Font& font = h.w().fonts().options_box;
  const int y = kEditorStatusY + line * kEditorLineStep;
  // The strip runs from the field's left edge to x = 600, one line of the font high. Any other
  // text on the line therefore makes the comparison fail.
  const Image shown = Cut(h.Shown(), kEditFieldX, y, 600 - kEditFieldX, font.LineHeight());
  for (const Rgb colour : {kEditorGood, kEditorBad, kEditorPlain, kEditorLit}) {
    Image expected(shown.width(), shown.height());
    // The expected line is drawn with the same font into an image of the strip's size, once for
    // each status colour.
    font.Draw(expected, 0, 0, text, colour);
    if (expected == shown) return true;
  }
  return false;
}

bool SaysSoon(Harness& h, int line, const std::string& text) {
  return h.RunUntil([&] { return Says(h, line, text); }, 5'000);
}

// From the title: L, then E on the chooser.
void OpenEditor(Harness& h) {
  // The title's first button going out of sight shows that L has opened the chooser. The editor is
  // then opened with E from there.
  ASSERT_TRUE(ReachTitle(h));
  h.Press(Key::L);
  ASSERT_TRUE(h.RunUntil([&] { return !h.w().screen().Buttons[0]->visible(); }, 5'000));
  h.RunFor(50);
  h.Press(Key::E);
  // An empty board gets the verdict "no figure", which confirms the editor is showing.
  ASSERT_TRUE(SaysSoon(h, 0, "no figure"));
}

// A typed character moves the cursor one cell right. After each five-cell row, Down and five Lefts
// return it to column 0 of the next row, which leaves a 3-by-5 board solved by one push.
void TypeSmallBoard(Harness& h) {
  Script(h)
      .Type("#####")
      .Press(Key::Down)
      .Press(Key::Left, 5)
      .Type("#@$.#")
      .Press(Key::Down)
      .Press(Key::Left, 5)
      .Type("#####")
      .Run();
}

// The file is read in binary so the expected bytes, line endings included, are compared exactly. A
// file that is not there yields an empty string.
std::string MyLevelsBytes(Harness& h) {
  std::ifstream in(MyLevelsFile(h.s()), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The clipboard is cleared first, so a copy that writes nothing reads as empty instead of showing
// an earlier copy.
std::string Copied(Harness& h) {
  h.backend().clipboard.clear();
  h.Press(Key::Copy);
  h.RunFor(50);
  return h.backend().clipboard;
}

TEST(LevelEditor, ABoardTypedAndSavedIsACollectionThatPlays) {
  Harness h;
  OpenEditor(h);
  TypeSmallBoard(h);
  ASSERT_TRUE(SaysSoon(h, 0, "solvable: 1 move, 1 push (proven best)"));
  EXPECT_FALSE(fs::exists(MyLevelsFile(h.s()))) << "nothing saved before Ctrl+S";
  h.Press(Key::Save);
  h.RunFor(50);
  // The collection's title comes first, then a blank line, then each board with its title on the
  // line after its rows.
  EXPECT_EQ(MyLevelsBytes(h),
            "Title: My levels\n"
            "\n"
            "#####\n"
            "#@$.#\n"
            "#####\n"
            "Title: Untitled 1\n");
  // The saved file is read back with the collection reader, to show that the saved file opens as a
  // playable collection.
  const CollectionOpening opened = OpenCollectionFile(MyLevelsFile(h.s()), h.s().DataDir);
  ASSERT_TRUE(opened.set) << opened.error;
  EXPECT_EQ(opened.set->name, "My levels");
  ASSERT_EQ(opened.set->levels.size(), 1u);
  EXPECT_EQ(opened.set->levels[0].title, "Untitled 1");
  EXPECT_EQ(opened.set->levels[0].fault, "");
  EXPECT_FALSE(opened.set->levels[0].terrain.empty());
}

TEST(LevelEditor, TheStatusSaysWhatStopsABoardAsItIsDrawn) {
  Harness h;
  OpenEditor(h);
  // Each step types on from where the last one stopped, so the row grows "#@", "#@$$", "#@$$." and
  // then "#@$$..#".
  const std::pair<const char*, const char*> steps[] = {
      {"#@", "no gems"},
      {"$$", "2 gems, 0 targets"},
      {".", "2 gems, 1 target"},
      {".#", "the room is not closed by walls: the player reaches the edge of the field"},
  };
  for (const auto& [typed, said] : steps) {
    Script(h).Type(typed).Run();
    EXPECT_TRUE(SaysSoon(h, 0, said)) << said;
  }
  // Undoing six of the seven typed cells leaves a lone "#". One redo then brings back "#@", which
  // lacks only gems.
  Script(h).Press(Key::Undo, 6).Run();  // of seven cells typed
  EXPECT_TRUE(SaysSoon(h, 0, "no figure"));
  Script(h).Press(Key::Redo).Run();
  EXPECT_TRUE(SaysSoon(h, 0, "no gems"));
}

TEST(LevelEditor, SavesAddUntitledLevelsAndATitleTypedWithF2) {
  Harness h;
  OpenEditor(h);
  TypeSmallBoard(h);
  h.Press(Key::Save);
  h.RunFor(50);
  // Up twice and five Lefts bring the cursor to the top row's first cell. There "#+*" overwrites
  // the first three cells, which the saved bytes show as "#+*##".
  Script(h)
      .Press(Key::Up, 2)
      .Press(Key::Left, 5)
      .Type("#+*")
      .Press(Key::F2)
      .Type("Corner")
      .Press(Key::Return)
      .Run();
  EXPECT_TRUE(SaysSoon(h, 2, "Title: Corner"));
  h.Press(Key::Save);
  h.RunFor(50);
  EXPECT_EQ(MyLevelsBytes(h), "Title: My levels\n\n#+*##\n#@$.#\n#####\nTitle: Corner\n")
      << "a level saved once is saved again in its place";
  // A new level after them gets the next free number.
  h.Press(Key::Escape);
  h.RunFor(50);
  h.Press(Key::E);
  ASSERT_TRUE(SaysSoon(h, 0, "no figure"));
  // E on the shipped set starts a new board, and saving it adds a second level rather than
  // replacing Corner.
  Script(h).Type("#").Press(Key::Save).Run();
  const std::vector<MyLevel> levels = ReadMyLevels(h.s());
  ASSERT_EQ(levels.size(), 2u) << "E on the shipped set: a new level";
  EXPECT_EQ(levels[1].title, "Untitled 1") << "the first number no level has";
}

TEST(LevelEditor, EOnMyLevelsEditsTheLitLevelInPlace) {
  Harness h([](const TempDir& d) {
    d.Write(kMyLevelsFileName, MyLevelsText({{{"####", "#@$.#", "#####"}, "First"},
                                            {{"######", "#@ $.#", "######"}, "Second"}}));
  });
  OpenEditor(h);  // the chooser opens on the shipped set: a new level
  h.Press(Key::Escape);
  h.RunFor(50);
  h.Press(Key::Tab);  // My levels, first in the list of collections
  h.RunFor(50);
  // Right lights the second level in My levels, the one E then opens.
  h.Press(Key::Right);
  h.RunFor(50);
  h.Press(Key::E);
  ASSERT_TRUE(SaysSoon(h, 0, "solvable: 2 moves, 1 push (proven best)"));
  EXPECT_TRUE(Says(h, 2, "Title: Second"));
  // The cursor starts at (0, 0). Down and two Rights reach column 2 of the middle row, and "$ "
  // turns "#@ $.#" into "#@$ .#".
  Script(h).Press(Key::Down).Press(Key::Right, 2).Type("$ ").Press(Key::Save).Run();
  const std::vector<MyLevel> levels = ReadMyLevels(h.s());
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].title, "First");
  EXPECT_EQ(levels[1].title, "Second");
  EXPECT_EQ(levels[1].rows, (std::vector<std::string>{"######", "#@$ .#", "######"}));
}

TEST(LevelEditor, MouseAndPaletteDrawAndUndoAStrokeAtOnce) {
  Harness h;
  OpenEditor(h);
  // The palette's pieces by number key and by a press on them.
  Script(h)
      .Type("1")
      .Paint(0, 0, {{1, 0}, {2, 0}, {3, 0}, {4, 0}})
      .Paint(0, 1, {{0, 2}})
      .Paint(4, 1, {{4, 2}, {3, 2}, {2, 2}, {1, 2}})
      .Type("6")
      .Paint(1, 1)
      .Type("3")
      .Paint(2, 1)
      .Run();
  // This presses the fourth palette entry, index 3, which the comment names the target, 4 pixels
  // inside its corner.
  h.MouseDown(kPaletteX + 4, kPaletteY + 3 * kPaletteStep + 4);  // the target
  h.MouseUp(kPaletteX + 4, kPaletteY + 3 * kPaletteStep + 4, 10);
  h.RunFor(30);
  Script(h).Paint(3, 1).Run();
  ASSERT_TRUE(SaysSoon(h, 0, "solvable: 1 move, 1 push (proven best)"));
  EXPECT_EQ(Copied(h), "#####\n#@$.#\n#####\n");
  Script(h).Press(Key::Undo, 3).Run();
  EXPECT_EQ(Copied(h), "#####\n#   #\n#####\n") << "the figure, the gem and the target undone";
  // The last stroke covered five cells, from (4, 1) to (1, 2), and one undo removes them all. What
  // remains is the top row and the left column.
  Script(h).Press(Key::Undo).Run();
  EXPECT_EQ(Copied(h), "#####\n#\n#\n") << "the last stroke undone at once";
  // The right button clears, dragged too, whatever piece is chosen.
  h.Send(MakeEvent(PlatformEvent::Type::RightMouseDown, 0, kEditFieldX + 4, kEditFieldY + 4));
  h.Send(MakeEvent(PlatformEvent::Type::MouseMove, 0, kEditFieldX + kEditCell + 4,
                   kEditFieldY + 4), 10);
  h.Send(MakeEvent(PlatformEvent::Type::MouseUp, 0, kEditFieldX + kEditCell + 4,
                   kEditFieldY + 4), 20);
  h.RunFor(50);
  EXPECT_EQ(Copied(h), "  ###\n#\n#\n");
}

TEST(LevelEditor, APasteReplacesTheBoardAndItsCharactersAreNotTyped) {
  Harness h;
  OpenEditor(h);
  const std::string text = "; a comment\n######\n#@ $.#\n######\nTitle: Pasted\n";
  // As the desktop does it, all at once: the printable characters typed, then the whole text.
  for (char c : text) {
    // Characters outside printable ASCII are not sent as Char events, as the desktop would type
    // only these.
    if (c < ' ' || c > '~') continue;
    PlatformEvent e = MakeEvent(PlatformEvent::Type::Char);
    e.ch = c;
    h.Send(e);
  }
  h.Send(MakeTextEvent(PlatformEvent::Type::Pasted, text));
  ASSERT_TRUE(SaysSoon(h, 0, "solvable: 2 moves, 1 push (proven best)"));
  EXPECT_EQ(Copied(h), "######\n#@ $.#\n######\n");
  Script(h).Press(Key::Undo).Run();
  // One undo empties the board. The paste counts as a single edit, and none of the Char events
  // drew anything.
  EXPECT_EQ(Copied(h), "") << "the paste is one edit, and nothing was typed before it";
}

// An edit not saved, with the program killed while the editor shows it, is offered again.
TEST(LevelEditor, AnEditNotSavedOutlivesAKill) {
  // The directory is made before the fork, so parent and child share its path. The child's data
  // directory belongs to its own Harness, whose path the parent never learns.
  TempDir kept;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Harness h;
    OpenEditor(h);
    TypeSmallBoard(h);
    const bool kept_file = fs::exists(h.s().DataDir / kUnsavedEditFileName);
    // The unsaved-edit file is copied out before the kill, so the parent can read what the child
    // left.
    if (kept_file) fs::copy_file(h.s().DataDir / kUnsavedEditFileName, kept.path() / "unsaved");
    // SIGKILL ends the child at once, with no destructors or exit handlers run, as a crash would.
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit status must show death by SIGKILL, so the child ran as far as the kill.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  const std::string unsaved = kept.Read("unsaved");
  ASSERT_FALSE(unsaved.empty()) << "the child kept no unsaved edit";

  // A new program starts with the recovered file already in its data directory.
  Harness h([&](const TempDir& d) {
    d.Write(kUnsavedEditFileName, unsaved);
  });
  ASSERT_TRUE(ReachTitle(h));
  h.Press(Key::L);
  ASSERT_TRUE(h.RunUntil([&] { return !h.w().screen().Buttons[0]->visible(); }, 5'000));
  h.RunFor(50);
  h.Press(Key::E);
  ASSERT_TRUE(SaysSoon(h, 0, "solvable: 1 move, 1 push (proven best)"));
  EXPECT_EQ(Copied(h), "#####\n#@$.#\n#####\n");
  h.Press(Key::Save);
  h.RunFor(50);
  // Saving the recovered board removes the recovery file, so nothing is offered again at the next
  // start.
  EXPECT_FALSE(fs::exists(h.s().DataDir / kUnsavedEditFileName)) << "saved: nothing to recover";
  EXPECT_EQ(ReadMyLevels(h.s()).size(), 1u);
}

TEST(LevelEditor, TPlaysTheLevelAndEscapeF12OrItsSolutionBringTheEditorBack) {
  Harness h;
  OpenEditor(h);
  TypeSmallBoard(h);
  ASSERT_TRUE(SaysSoon(h, 0, "solvable: 1 move, 1 push (proven best)"));
  // Right is this level's one-move solution, so each of the three ways of leaving the trial is
  // tried in turn.
  for (const int back : {Key::Escape, Key::F12, Key::Right}) {
    h.Press(Key::T);
    ASSERT_TRUE(h.RunUntil(
        [&] { return h.lv().Trying && h.w().screen().movesanzeige.visible(); }, 5'000));
    EXPECT_EQ(h.lv().GemCount, 1);
    h.Press(back);
    ASSERT_TRUE(SaysSoon(h, 0, "solvable: 1 move, 1 push (proven best)")) << back;
    EXPECT_FALSE(h.lv().Trying);
    EXPECT_EQ(Copied(h), "#####\n#@$.#\n#####\n") << "the level as it was";
  }
  EXPECT_EQ(h.s().Collection, nullptr) << "the shipped set is the one played again";
  Script(h).Press(Key::Undo).Run();
  // The board's last typed cell is undone, which shows that the edit history survived the trials.
  EXPECT_EQ(Copied(h), "#####\n#@$.#\n####\n") << "the edits are still there to undo";
}

TEST(LevelEditor, EscapeWithAnEditNotSavedAsksOnce) {
  Harness h;
  OpenEditor(h);
  // The first Escape with an unsaved edit keeps the editor open, and it leaves the recovery file
  // in place.
  Script(h).Type("#").Press(Key::Escape).Run();
  EXPECT_TRUE(Says(h, 0, "no figure")) << "still in the editor";
  EXPECT_TRUE(fs::exists(h.s().DataDir / kUnsavedEditFileName));
  // A second Escape leaves the editor, and the recovery file is deleted with it.
  Script(h).Press(Key::Escape).Run();
  EXPECT_FALSE(Says(h, 0, "no figure")) << "left";
  EXPECT_FALSE(fs::exists(h.s().DataDir / kUnsavedEditFileName)) << "given up on purpose";
}

}  // namespace
