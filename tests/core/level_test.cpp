// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/level.h"

#include <gtest/gtest.h>

#include "core/playfield.h"
#include "tests/support/temp_dir.h"
#include "window/fatal_error.h"

namespace {

// A level file: floor everywhere inside, the given codes at the given positions (from 1).
std::string LevelBytes(std::initializer_list<std::pair<int, int>> cells,
                       size_t size = kLevelBytes) {
  // Every byte starts as floor code 1 and positions 1 to 15 get 'x', so a test sets only the cells
  // it cares about; position p is bytes[p - 1].
  std::string bytes(size, '\x01');
  for (int p = 1; p <= 15; ++p) bytes[static_cast<size_t>(p - 1)] = 'x';
  for (auto [p, code] : cells) bytes[static_cast<size_t>(p - 1)] = static_cast<char>(code);
  return bytes;
}

Start StartIn(const TempDir& dir, int level) {
  Start s;
  // Level files are looked up in the temporary folder, as if the program lay there.
  s.ProgramDir = dir.path();
  s.Level = static_cast<uint8_t>(level);
  return s;
}

TEST(LevelTest, CountersGiveTheFloorTileOfEachLevel) {
  Start s;
  s.Level = 0;
  s.FloorTile = 2;
  // From tile 2, each level moves the tile on, and after 5 it goes back to 3: 3, 4, 5, 3, 4, 5, 3.
  const int expected[] = {3, 4, 5, 3, 4, 5, 3};
  for (int level = 1; level <= 7; ++level) {
    AdvanceLevel(s);
    EXPECT_EQ(s.Level, level);
    EXPECT_EQ(s.FloorTile, expected[level - 1]) << "level " << level;
  }
  // A restart lowers both and comes back to the same tile; the wrap happens only on reaching 6.
  s.Level = 4;
  s.FloorTile = 3;
  --s.Level;
  --s.FloorTile;
  // The restart: level 3 with tile 2 advances back to level 4 with tile 3.
  AdvanceLevel(s);
  EXPECT_EQ(s.Level, 4);
  EXPECT_EQ(s.FloorTile, 3);
}

TEST(LevelTest, FindsTheFileInLevelsFolderOrBesideTheProgram) {
  TempDir dir;
  Start s = StartIn(dir, 7);
  // Paths come back relative to ProgramDir; with no level file anywhere, the plain name beside the
  // program is given.
  EXPECT_EQ(LevelFilePath(s, 7), "level7");
  dir.Write("levels/level7", LevelBytes({{16, Cell::Player}}));
  EXPECT_EQ(LevelFilePath(s, 7), "levels/level7");
  // Level 40 has no file, yet once the levels folder exists it gets the levels path too.
  EXPECT_EQ(LevelFilePath(s, 40), "levels/level40");
}

TEST(LevelTest, SplitsEveryCodeIntoTheTwoLayers) {
  struct Case {
    int code, terrain_raw, object_raw, terrain_played, object_played;
  };
  // Each row gives the file's code, then the terrain and object codes after LoadLevel, then after
  // NormaliseTerrain. GemOnTarget (6) loads as terrain 6 over object 1 and is split into target 3
  // under gem 4; the player codes leave floor or target behind in the terrain and floor in the
  // objects, and codes 0 and 9 pass through unchanged.
  const Case cases[] = {
      {Cell::Floor, 1, 1, 1, 1},
      {Cell::Wall, 2, 2, 2, 2},
      {Cell::Target, 3, 1, 3, 1},
      {Cell::Gem, 4, 4, 1, 4},
      {Cell::Player, 5, 1, 1, 1},
      {Cell::GemOnTarget, 6, 1, 3, 4},
      {Cell::PlayerOnTarget, 7, 1, 3, 1},
      {0, 0, 1, 0, 1},
      {9, 9, 1, 9, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    TempDir dir;
    // The tested cell is 40; a player at 200 and a gem at 201 make the file playable.
    dir.Write("level1", LevelBytes({{40, c.code}, {200, Cell::Player}, {201, Cell::Gem}}));
    Start s = StartIn(dir, 1);
    LoadLevel(s);
    EXPECT_EQ(CodeAt(s.Terrain, 40), c.terrain_raw);
    EXPECT_EQ(CodeAt(s.Objects, 40), c.object_raw);
    NormaliseTerrain(s);
    EXPECT_EQ(CodeAt(s.Terrain, 40), c.terrain_played);
    EXPECT_EQ(CodeAt(s.Objects, 40), c.object_played);
  }
}

TEST(LevelTest, ReadsOnly235BytesAndIgnoresTheBytesOutsideTheGrid) {
  TempDir dir;
  std::string bytes = LevelBytes({{16, Cell::Player}, {17, Cell::Gem}}, 300);
  // A 300-byte file yields 235 bytes of terrain; gems at positions 1, 15, 232 and 235 lie outside
  // the grid, so only the one at 17 is counted.
  for (int p : {1, 15, 232, 235}) bytes[static_cast<size_t>(p - 1)] = Cell::Gem;
  dir.Write("level1", bytes);
  Start s = StartIn(dir, 1);
  LoadLevel(s);
  EXPECT_EQ(s.Terrain.size(), 235u);
  int gems = 0;
  for (int p = kFirstCell; p <= kLastCell; ++p) gems += HoldsGem(CodeAt(s.Terrain, p));
  EXPECT_EQ(gems, 1);
}

TEST(LevelTest, FatalFaultsNameTheFileAndTheFault) {
  const struct {
    const char* name;
    std::string bytes;  // empty: no file at all
    const char* message;
  } cases[] = {
      {"missing", "", "Level file levels/level7 was not found."},
      {"short", LevelBytes({{16, Cell::Player}}, 234),
       "Level file levels/level7 is 234 bytes long; a level needs at least 235."},
      {"no player", LevelBytes({{16, Cell::Gem}, {17, Cell::Target}}),
       "Level file levels/level7 has no player cell."},
      {"no gem", LevelBytes({{16, Cell::Player}, {17, Cell::Target}}),
       "Level file levels/level7 has no gem."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The levels folder exists even when the file does not, so every message names levels/level7.
    std::filesystem::create_directory(dir.path() / "levels");
    if (!c.bytes.empty()) dir.Write("levels/level7", c.bytes);
    Start s = StartIn(dir, 7);
    try {
      LoadLevel(s);
      // Reached only if LoadLevel returns; a throw of any other type fails the test through gtest
      // instead.
      ADD_FAILURE() << "no error";
    } catch (const FatalFileError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Every shipped level loads with one start cell and the gems levels/README.md lists; some
// levels hold gems that start on their targets, and level 37 starts the player on one.
TEST(LevelTest, ShippedLevelsHaveTheirGemsAndOneStartCell) {
  // The gem count of each level, level 1 first, as levels/README.md lists them.
  const int gems[kLevelCount] = {1, 2, 2, 2, 8, 3, 2, 2, 6, 2, 3, 4, 3, 8, 4, 3, 3, 4, 3, 3,
                                 4, 8, 4, 5, 7, 7, 4, 3, 5, 6, 5, 6, 6, 7, 6, 7, 6, 5, 6, 6};
  Start s;
  // The shipped level files are read from the source tree.
  s.ProgramDir = KORVALITH_SOURCE_DIR;
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    s.Level = static_cast<uint8_t>(level);
    // ASSERT stops at the first level that fails to load, so no counts are taken from a level that
    // did not load.
    ASSERT_NO_THROW(LoadLevel(s));
    int gems_found = 0, players = 0;
    for (int p = kFirstCell; p <= kLastCell; ++p) {
      gems_found += HoldsGem(CodeAt(s.Terrain, p));
      players += HoldsPlayer(CodeAt(s.Terrain, p));
    }
    EXPECT_EQ(gems_found, gems[level - 1]);
    EXPECT_EQ(players, 1);
  }
}

}  // namespace
