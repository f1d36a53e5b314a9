// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's program never aborts on bad input or output: a message and a non-zero exit.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "solver/grid.h"
#include "solver/plain_text.h"
#include "solver/stored_solutions.h"
#include "tests/levels/board_helpers.h"
#include "tests/support/temp_dir.h"

namespace {

// The program's exit status and everything it printed, with its error output included.
struct Outcome {
  int exit_code;
  std::string said;
};

Outcome RunToolkit(const std::string& args) {
  // Appending 2>&1 sends the error output into the same pipe, so messages written there land in
  // said.
  const std::string command = std::string(KORVALITH_LEVELS_PROGRAM) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  // An exit code of -1 matches no expected case, so a failed popen fails every check instead of
  // passing unnoticed.
  if (!pipe) return {-1, "popen failed"};
  std::string said;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) said.append(buffer, n);
  // pclose returns the wait status of the shell that ran the command.
  const int status = pclose(pipe);
  // A death by signal becomes 128 plus the signal number. An abort can therefore never pass for
  // the exit codes 0, 1 or 2 that the cases expect.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), said};
}

// Exit code 1 marks input or output that cannot be handled. Exit code 2 marks a bad command line,
// which is reported before any file is read.
TEST(ToolkitProgram, BadInputAndOutputAreMessagesNotAborts) {
  const TempDir dir;
  dir.Write("oversized", "Moves:9444444444\n#");  // found by a fuzzer: it aborted
  // This empty file is the subject of the "empty file" cases. It is also the file named in the
  // option cases, where the option error must win over the file's emptiness.
  dir.Write("file", "");
  dir.Write("source",
            "Title: Odd\nMoves: 1\nPushes: 1\nSolution: R\n#####\n#@$.#\n#####\n\n"
            "Title: Bad\nMoves: 1\nPushes: 1\nSolution: R\n#####\n#@$x#\n#####\n");
  const std::string one_level =
      "Title: One\nMoves: 1\nPushes: 1\nSolution: R\n#####\n#@$.#\n#####\n";
  std::string many_levels;
  // 256 copies separated by blank lines, expected back as "built 256 levels".
  for (int i = 0; i < 256; ++i) many_levels += one_level + "\n";
  dir.Write("one", one_level);
  dir.Write("many", many_levels);
  // The board is valid, so the only fault left is the number in the file name.
  dir.Write("level99999999999", FileFromGrid(BoardFromRows({"#####", "#@$.#", "#####"})));
  // A folder already named level1 stands where the level file would go, so writing it fails.
  std::filesystem::create_directories(dir.path() / "blocked" / "level1");  // cannot be written
  // The program must reject the fifo by its type before opening it; opening it would block and
  // hang the test.
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);  // no writer: reading would wait
  // The NUL is added as a char because a string literal would end at it. The import must print
  // each control character as '?', giving "A?B?[31m".
  dir.Write("titled", std::string("Title: A") + '\0' + "B\x1b[31m\n#####\n#@$.#\n#####\n");
  // The output folder already holds levels/level1 from a board of uneven rows, and building into
  // it must still succeed.
  dir.Write("stale/levels/level1", FileFromGrid(BoardFromRows({"#####", "#@ $.#", "######"})));
  const std::string d = dir.path().string();
  const struct {
    const char* name;
    std::string args;
    int exit_code;
    std::string says;
  } cases[] = {
      {"256 levels", "build " + d + "/many " + d + "/many-out", 0, "built 256 levels"},
      {"a levels folder in the output folder", "build " + d + "/one " + d + "/stale", 0,
       "built 1 levels"},
      {"level file that cannot be written", "build " + d + "/one " + d + "/blocked", 1,
       "level 1: cannot write " + d + "/blocked/level1"},
      {"level number beyond an int", "render " + d + "/level99999999999 " + d + "/x.png", 1,
       "level99999999999: the level number is too large"},
      {"count beyond int", "build " + d + "/oversized " + d + "/out", 1,
       "a count of 9444444444 is too large"},
      {"folder as the file to check", "check " + d, 1, "cannot be read"},
      {"folder as the file to solve", "solve " + d, 1, "cannot be read"},
      {"output folder below a file",
       "build " KORVALITH_SOURCE_DIR "/levels/levels.txt " + d + "/file/sub", 1,
       "cannot create directories"},
      {"budget not a number", "check " + d + "/file --budget nan", 2, "positive number"},
      {"budget below zero", "check " + d + "/file --budget -1", 2, "positive number"},
      {"folder as a file to measure", "stats " + d, 1, d + ": cannot be read"},
      {"device as the text to import", "import /dev/zero " + d + "/out", 1,
       "/dev/zero: cannot be read: it is not a regular file but a device, a pipe or the like"},
      {"pipe as the level to solve", "solve " + d + "/pipe", 1,
       d + "/pipe: cannot be read: it is not a regular file"},
      {"pipe as the source to build", "build " + d + "/pipe " + d + "/out", 1,
       d + "/pipe: cannot be read: it is not a regular file"},
      {"title with control characters", "import " + d + "/titled " + d + "/titled-out", 0,
       "level1 \"A?B?[31m\" (line 2) -> "},
      {"empty file to measure", "stats " + d + "/file", 1,
       d + "/file: is 0 bytes long; a level file needs at least 235"},
      {"unknown character in a source to measure", "stats " + d + "/source", 1,
       d + "/source: level 2 (line 13): line 14, column 4: unknown character 'x'"},
      {"positions not a count", "stats " + d + "/file --positions 0", 2,
       "--positions needs a count from 1 to"},
      {"oversized count of levels", "generate --seed 1 --count 100000 " + d + "/out", 2,
       "--count must be from 1 to 1000"},
      {"room beyond the field", "generate --seed 1 --size 19x5 " + d + "/out", 2,
       "--size must be from 5x5 to 18x12"},
      {"no seed", "generate " + d + "/out", 2, "--seed is needed"},
      {"seed not a number", "generate --seed x " + d + "/out", 2, "--seed needs a number"},
      {"generator's output folder below a file", "generate --seed 1 " + d + "/file/sub", 1,
       d + "/file/sub: cannot make the folder"},
      {"unknown solver mode", "solve " + d + "/file --mode fast", 2, "move, push or any"},
      {"mode without a value", "solve " + d + "/file --mode", 2, "move, push or any"},
      {"memory not a number", "solve " + d + "/file --memory lots", 2, "positive number"},
      {"unknown option alone", "--bogus", 2, "korvalith-levels: unknown option --bogus\nusage:"},
      {"unknown option to a command", "check " + d + "/file --fast", 2,
       "korvalith-levels: unknown option --fast\nusage:"},
  };
  // Only a fragment of each message is pinned, found anywhere in the output.
  for (const auto& c : cases) {
    const Outcome o = RunToolkit(c.args);
    EXPECT_EQ(o.exit_code, c.exit_code) << c.name << ": " << o.said;
    EXPECT_NE(o.said.find(c.says), std::string::npos) << c.name << ": " << o.said;
  }
}

// Run from the build folder, render finds the pictures of the build's game folder.
TEST(ToolkitProgram, RenderDrawsAPicture) {
  const TempDir dir;
  const std::string out = (dir.path() / "level1.png").string();
  const Outcome o = RunToolkit("render " KORVALITH_SOURCE_DIR "/levels/level1 " + out);
  ASSERT_EQ(o.exit_code, 0) << o.said;
  std::ifstream in(out, std::ios::binary);
  // The string is sized to 8 bytes so the read fills it. A shorter file leaves NULs behind and the
  // comparison fails.
  std::string signature(8, '\0');
  in.read(signature.data(), 8);
  // The fixed 8-byte signature that opens every PNG file.
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

// The solve command says which mode it searched in and what it proved.
TEST(ToolkitProgram, SolveSaysTheModeAndTheVerdict) {
  const TempDir dir;
  const std::string d = dir.path().string();
  // Fewest moves: 9 with 4 pushes; fewest pushes: 2 with 11 moves.
  const Placement placed =
      PlaceInGrid({"#######", "# # # #", "# .   ##", "#@ $   #", "# #   ##", "##    #", " ######"});
  // An empty error means the rows were placed into a grid.
  ASSERT_EQ(placed.error, "");
  dir.Write("level", FileFromGrid(placed.grid));
  const struct {
    const char* mode;
    const char* says;
  } cases[] = {
      {"", "move-optimal, optimal (proven), 9 moves, 4 pushes"},
      {" --mode move", "move-optimal, optimal (proven), 9 moves, 4 pushes"},
      {" --mode push --memory 64", "push-optimal, optimal (proven), 11 moves, 2 pushes"},
      {" --mode any --budget 5", "any solution, solved (not proven optimal)"},
  };
  for (const auto& c : cases) {
    // Each mode string starts with its own space. The empty one checks that a plain solve searches
    // for fewest moves.
    const Outcome o = RunToolkit("solve " + d + "/level" + c.mode);
    EXPECT_EQ(o.exit_code, 0) << c.mode << ": " << o.said;
    EXPECT_NE(o.said.find(c.says), std::string::npos) << c.mode << ": " << o.said;
  }
}

// What the game's H would say, word for word, at the start or after the moves given; a stored
// solution beside the level answers for the positions along it.
TEST(ToolkitProgram, HintSaysWhatTheGameSays) {
  const TempDir dir;
  const std::string d = dir.path().string();
  const Placement placed =
      PlaceInGrid({"#######", "# # # #", "# .   ##", "#@ $   #", "# #   ##", "##    #", " ######"});
  ASSERT_EQ(placed.error, "");
  dir.Write("level", FileFromGrid(placed.grid));
  dir.Write("stored/level", FileFromGrid(placed.grid));
  // Stored: the fewest pushes, not the fewest moves; taken on its word, it shows it was used.
  dir.Write("stored/solutions", SolutionEntry("level", placed.grid, "rurrddlUruL"));
  const struct {
    std::string args;
    int exit_code;
    std::string said;
  } cases[] = {
      {"hint " + d + "/level", 0, "rR\nHint: the best next push, proven; 9 moves to go\n"},
      {"hint " + d + "/level rR --budget 5", 0,
       "drU\nHint: the best next push, proven; 7 moves to go\n"},
      {"hint " + d + "/level rRR", 0, "No solution from here: undo with Return\n"},
      {"hint " + d + "/level rRdrUruLL", 0, "solved already\n"},
      // The command line was right: the moves do not fit the level.
      {"hint " + d + "/level rx", 1, d + "/level: move 2 (x) cannot be played\n"},
      {"hint " + d + "/level l", 1, d + "/level: move 1 (l) cannot be played\n"},
      {"hint " + d + "/stored/level", 0,
       "rurrddlU\nHint: the best next push, proven; 11 moves to go\n"},
      {"hint " + d + "/stored/level rurr", 0,
       "ddlU\nHint: the best next push, proven; 7 moves to go\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunToolkit(c.args);
    EXPECT_EQ(o.exit_code, c.exit_code) << c.args << ": " << o.said;
    // The whole output is compared, not a fragment, because it must match the game's words
    // exactly.
    EXPECT_EQ(o.said, c.said) << c.args;
  }
}

TEST(ToolkitProgram, ImportNamesFileAndLineAndWritesOnlyWholeLevels) {
  const TempDir dir;
  const std::string d = dir.path().string();
  const std::string good = "Good\n#####\n#@$.#\n#####\n\n";
  const struct {
    const char* name;
    std::string text;
    std::string says;  // after the text file's path and ": "
    std::vector<std::string> written;
  } cases[] = {
      {"empty", "", "holds no levels", {}},
      {"comments only", "; nothing\n:: here\n", "holds no levels", {}},
      {"random bytes", std::string("\x8f\x01\xfe\x7f\0\x10\xc3(\n\xff", 10), "holds no levels", {}},
      {"unknown character",
       good + "Bad\n#####\n#@x.#\n#####\n",
       "level2 \"Bad\" (line 7) refused: line 8, column 3: unknown character 'x'",
       {"level1"}},
      {"count over the limit",
       good + "Bad\n#####\n#@$.101#\n",
       "level2 \"Bad\" (line 7) refused: line 8, column 5: a count over 100",
       {"level1"}},
      {"row with a dangling count",
       good + "Bad\n#####\n#@$.#3\n#####\n",
       "level2 \"Bad\" (line 7) refused: line 8, column 6: a count stands without a symbol",
       {"level1"}},
      {"no gems",
       good + "Solved\n#####\n#@ .#\n#####\n",
       "level2 \"Solved\" (line 7) refused: the board has no gems",
       {"level1"}},
      {"more gems than targets, titled below",
       good + "#######\n#@$ $.#\n#######\nTitle: Crowded\n",
       "level2 \"Crowded\" (line 6) refused: the board has more gems (2) than targets (1)",
       {"level1"}},
      {"every gem home",
       good + "Home\n######\n#@ **#\n######\n",
       "level2 \"Home\" (line 7) refused: every gem is on a target already",
       {"level1"}},
      {"a gem in a corner",
       good + "Stuck\n#######\n#$  . #\n#  @ .#\n#######\n",
       "level2 \"Stuck\" (line 7) refused: the gem in row 2, column 2 can never be pushed onto "
       "a target",
       {"level1"}},
      // Each "100#|" would be a hundred cells: over the cap of a mebibyte, nothing is expanded.
      {"too large",
       [] {
         // Appends "100#|" until the text is over 1 << 20 = 1048576 bytes, the reading cap named
         // in the message.
         std::string s;
         while (s.size() <= 1 << 20) s += "100#|";
         return s;
       }(),
       "cannot be read: it is over 1048576 bytes, the most read",
       {}},
  };
  // Each case gets its own text file and output folder, so one case's files cannot show up in
  // another's listing.
  int n = 0;
  for (const auto& c : cases) {
    const std::string text = "text" + std::to_string(++n), out = d + "/out" + std::to_string(n);
    dir.Write(text, c.text);
    const Outcome o = RunToolkit("import " + d + "/" + text + " " + out);
    EXPECT_EQ(o.exit_code, 1) << c.name << ": " << o.said;
    EXPECT_NE(o.said.find(d + "/" + text + ": " + c.says), std::string::npos)
        << c.name << ": " << o.said;
    std::vector<std::string> written;
    // With the error_code overload, an output folder that was never made yields no entries instead
    // of throwing, leaving written empty.
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(out, none))
      written.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted before comparing.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, c.written) << c.name;
  }
}

TEST(ToolkitProgram, ImportNamesEachLevelByTheTitleBelowItsBoard) {
  const TempDir dir;
  const std::string d = dir.path().string();
  // The text opens with a UTF-8 byte order mark and a set header. A Title line below a board names
  // that level over the text above it: "Two", not "Level 2". "Three" has nothing below it and
  // keeps the line above its board.
  dir.Write("set.txt",
            "\xEF\xBB\xBFSmall Set\nAuthor: Someone\n\n#####\n#@$.#\n#####\nTitle: One\n\n"
            "Level 2\n######\n#@ $.#\n######\nTitle: Two\nAuthor: B\n\nThree\n"
            "######\n#@$ .#\n######\n");
  const Outcome o = RunToolkit("import " + d + "/set.txt " + d + "/out");
  EXPECT_EQ(o.exit_code, 0) << o.said;
  const std::string file = d + "/set.txt: ";
  // The lines are 4, 10 and 17, the first board row of each level, never its title line.
  EXPECT_EQ(o.said, file + "level1 \"One\" (line 4) -> " + d + "/out/level1\n" + file +
                        "level2 \"Two\" (line 10) -> " + d + "/out/level2\n" + file +
                        "level3 \"Three\" (line 17) -> " + d + "/out/level3\n");
}

TEST(ToolkitProgram, GenerateWritesTheSameFilesForTheSameSeed) {
  const TempDir dir;
  const std::string d = dir.path().string();
  // Two runs with the same seed and options write into folders a and b.
  for (const char* out : {"/a", "/b"}) {
    const Outcome o = RunToolkit("generate --seed 5 --count 2 --gems 2 --size 7x6 " + d + out);
    ASSERT_EQ(o.exit_code, 0) << o.said;
  }
  for (const char* name : {"level1", "level2", "candidates.txt"}) {
    const std::string a = dir.Read(std::string("a/") + name);
    // A non-empty check, so two empty reads cannot pass as equal.
    EXPECT_FALSE(a.empty()) << name;
    EXPECT_EQ(dir.Read(std::string("b/") + name), a) << name;
  }
  // The summary is a level source: stats measures it along its stored solutions.
  const Outcome o = RunToolkit("stats " + d + "/a/candidates.txt");
  EXPECT_EQ(o.exit_code, 0) << o.said;
  // The second candidate's row is found by its number and the title the generator gave it.
  EXPECT_NE(o.said.find("| 2 | Seed 5 candidate 2 | 2 |"), std::string::npos) << o.said;
}

}  // namespace
