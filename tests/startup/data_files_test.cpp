// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/data_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "tests/support/temp_dir.h"
#include "window/fatal_error.h"

namespace {

std::string Repeat(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

// Builds a Start whose data folder is the temporary one, so loads and saves touch nothing else.
Start StartIn(const TempDir& dir) {
  Start s;
  s.DataDir = dir.path();
  return s;
}

// Returns the FatalFileError's text, or "(no error)" when the action finishes, so each test can
// compare whole messages with EXPECT_EQ.
std::string FatalMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const FatalFileError& e) {
    return e.what();
  }
  return "(no error)";
}

// Records count from 1, so slot 0 stays empty and slots 1 to 100 hold the lines. Each line is
// 999999 plus CRLF, 8 bytes, 800 bytes in all.
TEST(RecordFileTest, MissingFileIsCreatedWithHundredEmptyRecords) {
  TempDir dir;
  Start s = StartIn(dir);
  LoadBestMoves(s);
  EXPECT_EQ(dir.Read("bestmoves"), Repeat("999999\r\n", 100));
  EXPECT_EQ(dir.Read("bestmoves").size(), 800u);
  EXPECT_EQ(s.BestMoves[0], "");
  EXPECT_EQ(s.BestMoves[1], "999999");
  EXPECT_EQ(s.BestMoves[100], "999999");
}

TEST(RecordFileTest, SavingRewritesOneLineAndKeepsTheOthersAsRead) {
  TempDir dir;
  std::string file = "abc\r\n" + Repeat("999999\r\n", 99) + Repeat("77\r\n", 20);  // 120 lines
  dir.Write("bestmoves", file);
  Start s = StartIn(dir);
  LoadBestMoves(s);
  EXPECT_EQ(dir.Read("bestmoves"), file) << "loading never rewrites the file";
  EXPECT_EQ(s.BestMoves[1], "abc");

  // Level 5 is the fifth line. After abc come three defaults, then 123, then 95 more defaults,
  // which bring the count back to exactly 100.
  SaveRecord(s, 5, 123, "");
  const std::string expected =
      "abc\r\n" + Repeat("999999\r\n", 3) + "123\r\n" + Repeat("999999\r\n", 95);
  EXPECT_EQ(dir.Read("bestmoves"), expected) << "line 5 replaced, lines past 100 dropped";
}

TEST(RecordFileTest, SaveOnANewFileWritesTheRecordOnItsLineAmongTheEmptyOnes) {
  TempDir dir;
  Start s = StartIn(dir);
  LoadBestMoves(s);
  SaveRecord(s, 5, 123, "");
  EXPECT_EQ(dir.Read("bestmoves"), Repeat("999999\r\n", 4) + "123\r\n" + Repeat("999999\r\n", 95));
}

// The message names the folder: a collection's records are not the shipped set's.
TEST(RecordFileTest, ShortFileIsFatalAndNamesItsFolder) {
  TempDir dir;
  dir.Write("bestmoves", Repeat("999999\r\n", 99));
  Start s = StartIn(dir);
  EXPECT_EQ(FatalMessage([&] { LoadBestMoves(s); }),
            "Record file bestmoves in " + dir.path().string() + " has 99 lines; it needs 100.");
  // A collection folder with its own record count: 200 records are read into 201 slots, slot 0
  // unused as for the shipped set.
  const std::filesystem::path collection = dir.path() / "collections" / "mine-0000abcd";
  std::filesystem::create_directories(collection);
  std::ofstream(collection / "bestmoves") << Repeat("999999\r\n", 150);
  std::vector<std::string> records(201);
  EXPECT_EQ(FatalMessage([&] {
              LoadRecords({collection, records, 200});
            }),
            "Record file bestmoves in " + collection.string() + " has 150 lines; it needs 200.");
}

// Leading blanks are skipped, a minus sign is kept, and reading stops at the first non-digit. Text
// with no digits, including empty or blank text, counts as 0.
TEST(RecordFileTest, RecordValueReadsTheLeadingNumber) {
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {{"57", 57}, {"999999", 999999}, {"  12", 12}, {"12abc", 12}, {"abc", 0},
               {"", 0},    {"   ", 0},         {"-3", -3}};
  for (const auto& c : cases) EXPECT_EQ(RecordValue(c.text), c.value) << '"' << c.text << '"';
}

// Eleven bytes: " 50 " plus CRLF is six, and " 1 " plus CRLF is five.
TEST(SpeedFileTest, MissingFileIsCreatedWithTheElevenDefaultBytes) {
  TempDir dir;
  Start s = StartIn(dir);
  ReadSpeedFile(s);
  EXPECT_EQ(dir.Read("speed"), std::string(" 50 \r\n 1 \r\n"));
  EXPECT_EQ(s.StepDelay, 50);
  EXPECT_EQ(s.StepPixels, 1);
}

TEST(SpeedFileTest, ReadsTheTwoNumbers) {
  const struct {
    const char* name;
    std::string bytes;
    int16_t delay, pixels;
  } cases[] = {
      {"blanks round the digits, lines after them", "7\r\n   4\r\nextra\r\n", 7, 4},
      {"signs and the range's ends", "-32768\r\n+32767\r\n", -32768, 32767},
      {"the default form", " 50 \r\n 1 \r\n", 50, 1},
  };
  // Only the first two lines count. Blanks around the digits and a leading + or - are accepted,
  // and both ends of the int16 range read exactly.
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("speed", c.bytes);
    Start s = StartIn(dir);
    ReadSpeedFile(s);
    EXPECT_EQ(s.StepDelay, c.delay) << c.name;
    EXPECT_EQ(s.StepPixels, c.pixels) << c.name;
  }
}

TEST(SpeedFileTest, WritesTheNormalForm) {
  TempDir dir;
  dir.Write("speed", "7\r\n   4\r\nextra\r\n");
  Start s = StartIn(dir);
  ReadSpeedFile(s);
  WriteSpeedFile(s);
  EXPECT_EQ(dir.Read("speed"), " 7 \r\n 4 \r\n");

  // A negative number takes the place of the leading blank, while a positive one keeps it: -12 is
  // written "-12 " and 2000 is written " 2000 ".
  s.StepDelay = -12;
  s.StepPixels = 2000;
  WriteSpeedFile(s);
  EXPECT_EQ(dir.Read("speed"), "-12 \r\n 2000 \r\n");
}

TEST(SpeedFileTest, SavingTheSpeedTheFileHoldsLeavesTheFileAlone) {
  TempDir dir;
  dir.Write("speed", " 7 \r\n 4 \r\n");
  const auto path = dir.path() / "speed";
  // The write time is set a day after the clock's epoch, so any rewrite would show as a changed
  // time.
  const auto long_ago = std::filesystem::file_time_type() + std::chrono::hours(24);
  std::filesystem::last_write_time(path, long_ago);
  Start s = StartIn(dir);
  ReadSpeedFile(s);
  WriteSpeedFile(s);
  EXPECT_EQ(std::filesystem::last_write_time(path), long_ago);

  // A changed value does rewrite the file, in the normal form.
  s.StepPixels = 8;
  WriteSpeedFile(s);
  EXPECT_EQ(dir.Read("speed"), " 7 \r\n 8 \r\n");
}

TEST(SpeedFileTest, LinesThatAreNotSixteenBitIntegersAreFatal) {
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {" 50 \r\n", "Settings file speed has 1 line(s); it needs 2."},
      {"", "Settings file speed has 0 line(s); it needs 2."},
      {"fast\r\n1\r\n",
       "Settings file speed: line 1 \"fast\" is not a whole number from -32768 to 32767."},
      {"50\r\n40000\r\n",
       "Settings file speed: line 2 \"40000\" is not a whole number from -32768 to 32767."},
      {"50\r\n1.5\r\n",
       "Settings file speed: line 2 \"1.5\" is not a whole number from -32768 to 32767."},
      {"50\r\n \r\n",
       "Settings file speed: line 2 \" \" is not a whole number from -32768 to 32767."},
  };
  // Each bad file is refused with its line count, or with the first line that fails, and stays
  // byte for byte as written.
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("speed", c.file);
    Start s = StartIn(dir);
    EXPECT_EQ(FatalMessage([&] { ReadSpeedFile(s); }), c.message);
    EXPECT_EQ(dir.Read("speed"), c.file) << "a bad file is left as it was";
  }
}

TEST(SpeedFileTest, AFaultQuotesOnlyTheStartOfALongLine) {
  TempDir dir;
  // A line of a million 7s and an x: the message quotes only its opening digits, followed by an
  // ellipsis.
  dir.Write("speed", "50\r\n" + std::string(1'000'000, '7') + "x\r\n");
  Start s = StartIn(dir);
  EXPECT_EQ(FatalMessage([&] { ReadSpeedFile(s); }),
            "Settings file speed: line 2 \"77777777777777777777...\" is not a whole number from "
            "-32768 to 32767.");
}

TEST(DataFilesTest, UnwritableFolderIsFatalAndNamesTheFile) {
  TempDir dir;
  Start s = StartIn(dir);
  // The data folder does not exist, so loading must fail with a message naming the record file.
  s.DataDir = dir.path() / "no-such-folder";
  EXPECT_NE(FatalMessage([&] { LoadBestMoves(s); }).find("record file bestmoves"),
            std::string::npos);
}

// A folder where a player's file belongs is that file's fault, never an escaping read error.
TEST(DataFilesTest, AFolderInAFilesPlaceIsFatalAndNamesTheFile) {
  const struct {
    const char* folder;
    std::function<void(Start&)> action;
    const char* message;
  } cases[] = {
      {"solutions", [](Start& s) { SaveRecord(s, 1, 5, "R"); },
       "Could not read the solutions file solutions: it is a folder."},
      {"solutions", [](Start& s) { ReadSolutions(s); },
       "Could not read the solutions file solutions: it is a folder."},
      {"bestmoves", [](Start& s) { BeatsSavedRecord(s, 1, 5); },
       "Could not read the record file bestmoves: it is a folder."},
      {"speed", [](Start& s) { WriteSpeedFile(s); },
       "Could not read the settings file speed: it is a folder."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    TempDir dir;
    Start s = StartIn(dir);
    // Loading first puts the records in memory. Then the file's name is taken by an empty folder
    // before the action reaches it.
    LoadBestMoves(s);
    std::filesystem::remove(dir.path() / c.folder);
    std::filesystem::create_directory(dir.path() / c.folder);
    EXPECT_EQ(FatalMessage([&] { c.action(s); }), c.message);
  }
}

TEST(DataFilesTest, StartRemovesTheTemporariesThatDeadGamesLeftOfEachFile) {
  // A reaped child's pid stands for a game that has gone; each data file gets one temporary under
  // that pid.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string dead = std::to_string(child);
  TempDir dir;
  for (const char* file : {"bestmoves", "speed", "solutions"})
    dir.Write(std::string(file) + "." + dead + ".deadbeef.tmp", "x");
  Start s = StartIn(dir);
  // These two calls alone must clear all three temporaries, the one left for solutions included.
  LoadBestMoves(s);
  ReadSpeedFile(s);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_FALSE(entry.path().extension() == ".tmp") << entry.path();
}

}  // namespace
