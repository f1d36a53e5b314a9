// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A collection's records are kept by board: an edited file keeps the records of its unchanged
// levels, and the records kept by file before are carried over.

#include "startup/level_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "startup/collection.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Three boards, each solved by pushing right: A in one move, B in two, C in three.
const char kA[] = "#####\n#@$.#\n#####\n";
const char kB[] = "######\n#@$ .#\n######\n";
const char kC[] = "#######\n#@$  .#\n#######\n";
// The same size as kC but with one floor square before the box, so it is a different board.
const char kD[] = "#######\n#@ $ .#\n#######\n";
// B with its box moved one square, so OneBoardChanged expects B's records to be lost.
const char kBChanged[] = "######\n#@ $.#\n######\n";

// A level is its board rows followed by a "Title:" line and a blank line; a collection is these
// levels joined end to end.
std::string Titled(const std::string& board, const std::string& title) {
  return board + "Title: " + title + "\n\n";
}

// Parses the text as if it had been read from d/file; on failure the parser's error text is
// printed and a null set is returned.
std::shared_ptr<const LevelSet> Open(const TempDir& d, const std::string& file,
                                     const std::string& text) {
  CollectionOpening opened = CollectionFromText(text, d.path() / file, d.path());
  EXPECT_NE(opened.set, nullptr) << opened.error;
  return opened.set;
}

// The moves records of the set's levels, in order.
std::vector<std::string> MovesRecords(Start& s, const LevelSet& set) {
  std::vector<std::string> moves;
  // Bests are indexed by level number, so the loop starts at 1 and skips index 0.
  const auto bests = ReadSetBests(s, set, false);
  for (size_t k = 1; k < bests.size(); ++k) moves.push_back(bests[k].moves);
  return moves;
}

struct EditCase {
  const char* name;
  std::string file;
  std::string text;
  std::vector<std::string> moves;  // the records its levels show
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class KeptThroughAnEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(KeptThroughAnEditTest, EveryUnchangedLevelKeepsItsRecords) {
  const EditCase& c = GetParam();
  const TempDir d;
  Start s;
  s.DataDir = d.path();
  s.Collection =
      Open(d, "set.txt", Titled(kA, "First") + Titled(kB, "Second") + Titled(kC, "Third"));
  // Each solution's length is used as both the move count and the push count, so levels 1 to 3
  // hold the records "1", "2" and "3" that the cases expect.
  for (const auto& [level, solution] : {std::pair{1, "R"}, {2, "RR"}, {3, "RRR"}}) {
    s.Level = level;
    const auto length = static_cast<int64_t>(std::string(solution).size());
    // The arguments are moves, then pushes, then the solution; the first save into an empty data
    // folder sets both records.
    const SolveSaved saved = SaveSolve(s, length, length, solution);
    EXPECT_TRUE(saved.moves && saved.pushes) << level;
  }
  const auto edited = Open(d, c.file, c.text);
  // Records are found by board, so Reordered yields "3", "1", "2", since C now comes first.
  EXPECT_EQ(MovesRecords(s, *edited), c.moves);
}

// A std::string copy, so that it can appear in the vector<string> initializers below.
const std::string kNone = kNoRecord;

// TheSameLevelInAnotherFile shows that the file name is not part of the lookup, because B in
// other.txt still shows "2".
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptThroughAnEditTest,
    testing::Values(
        EditCase{"Retitled",
                 "set.txt",
                 Titled(kA, "Uno") + Titled(kB, "Dos") + Titled(kC, "Tres"),
                 {"1", "2", "3"}},
        EditCase{"Reordered",
                 "set.txt",
                 Titled(kC, "Third") + Titled(kA, "First") + Titled(kB, "Second"),
                 {"3", "1", "2"}},
        EditCase{
            "Extended",
            "set.txt",
            Titled(kA, "First") + Titled(kB, "Second") + Titled(kC, "Third") + Titled(kD, "Fourth"),
            {"1", "2", "3", kNone}},
        EditCase{"OneBoardChanged",
                 "set.txt",
                 Titled(kA, "First") + Titled(kBChanged, "Second") + Titled(kC, "Third"),
                 {"1", kNone, "3"}},
        EditCase{"TheSameLevelInAnotherFile", "other.txt", Titled(kB, "Elsewhere"), {"2"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(LevelRecordsTest, EachRecordIsKeptWithItsOwnSolution) {
  const TempDir d;
  Start s;
  s.DataDir = d.path();
  s.Collection = Open(d, "set.txt", Titled(kD, "Walk first"));
  s.Level = 1;
  // The store takes the solutions as the game made them; these need not be of this board.
  const SolveSaved first = SaveSolve(s, 5, 2, "rlrRR");
  // Against no records, 5 moves and 2 pushes set both records, and before reports kNoRecord.
  EXPECT_TRUE(first.moves && first.pushes);
  EXPECT_EQ(first.before.moves, kNoRecord);
  // Four moves beats 5, but four pushes does not beat 2; before.pushes still reports the 2 that
  // stands.
  const SolveSaved fewer_moves = SaveSolve(s, 4, 4, "RRRR");
  EXPECT_TRUE(fewer_moves.moves);
  EXPECT_FALSE(fewer_moves.pushes);
  EXPECT_EQ(fewer_moves.before.pushes, "2");
  // Each record keeps the solution that set it: the moves record from "RRRR" and the pushes record
  // from "rlrRR".
  const LevelBest best = CurrentBest(s);
  EXPECT_EQ(best.moves, "4");
  EXPECT_EQ(best.moves_solution, "RRRR");
  EXPECT_EQ(best.pushes, "2");
  EXPECT_EQ(best.pushes_solution, "rlrRR");
  // Records are strict: matching 4 moves and 2 pushes beats neither.
  const SolveSaved same = SaveSolve(s, 4, 2, "RRRR");
  EXPECT_FALSE(same.moves || same.pushes) << "as many is no record";
}

TEST(LevelRecordsTest, ARecordsFileEditedByHandKeepsTheLinesItCanRead) {
  const TempDir d;
  Start s;
  s.DataDir = d.path();
  s.Collection = Open(d, "set.txt", Titled(kA, "One") + Titled(kB, "Two"));
  const std::string a = s.Collection->levels[0].key, b = s.Collection->levels[1].key;
  // Each line is a key, two counts and two solutions; level 2's "two" is not a count, and "not a
  // line" is skipped without losing level 1.
  d.Write(kLevelRecordsFileName, a + " 1 1 R R\r\n" + b + " two 2 RR RR\r\nnot a line\r\n");
  EXPECT_EQ(MovesRecords(s, *s.Collection), (std::vector<std::string>{"1", kNone}));
}

// Read in binary mode so the fixture's line endings reach the parser unchanged.
std::string FixtureFile(const fs::path& name) {
  std::ifstream in(fs::path(KORVALITH_SOURCE_DIR) / "tests" / "fixtures" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The records of tests/fixtures/collection.txt as they were kept by file: level 1 in one move,
// from before solutions were kept, and level 4 in two with its solution.
TEST(LevelRecordsTest, RecordsKeptByFileAreCarriedOverAndStayWhenTheFolderGoes) {
  const TempDir d;
  // Pins the folder name that is derived from the file name and its contents, so the copied
  // fixture files sit where the old by-file lookup expects them.
  const fs::path folder = CollectionFolder("collection.txt", FixtureFile("collection.txt"));
  ASSERT_EQ(folder, fs::path("collections") / "collection-b2fa96ba");
  for (const char* file : {"bestmoves", "solutions"})
    d.Write((folder / file).string(), FixtureFile(folder / file));
  // The collection file is written beside the records, in the data folder, at its own name.
  d.Write("collection.txt", FixtureFile("collection.txt"));
  Start s;
  s.DataDir = d.path();
  const auto set = Open(d, "collection.txt", FixtureFile("collection.txt"));
  const auto check = [&] {
    const auto bests = ReadSetBests(s, *set, false);
    EXPECT_EQ(bests[1].moves, "1");
    EXPECT_EQ(bests[1].moves_solution, "");
    EXPECT_EQ(bests[1].pushes, kNoRecord) << "unknown without the moves";
    EXPECT_EQ(bests[4].moves, "2");
    EXPECT_EQ(bests[4].pushes, "2");
    EXPECT_EQ(bests[4].pushes_solution, "RR");
  };
  // The first read carries the old records over.
  check();
  // Reading must not modify the old folder.
  EXPECT_EQ(d.Read((folder / "bestmoves").string()), FixtureFile(folder / "bestmoves"))
      << "the old folder is left as it was";
  // The second check passes only if the carried-over records no longer depend on the old folder.
  fs::remove_all(d.path() / folder);
  check();
}

TEST(LevelRecordsTest, TheKeyIsTheBoardsAlone) {
  const TempDir d;
  // The header, the comment line and the titles all differ between levels, yet the first two
  // levels share one board.
  const auto set = Open(
      d, "set.txt",
      "Header\n\n" + Titled(kA, "One") + "; a comment\n" + Titled(kA, "Again") + Titled(kB, "Two"));
  // The header does not count as a level.
  ASSERT_EQ(set->levels.size(), 3u);
  EXPECT_EQ(set->levels[0].key, set->levels[1].key);
  EXPECT_NE(set->levels[0].key, set->levels[2].key);
  EXPECT_EQ(set->levels[0].key.size(), 16u);
}

}  // namespace
