// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/playfield.h"

#include <gtest/gtest.h>

namespace {

// Layers whose code at each position p is p itself, so a read names the position it came from.
Start NumberedLayers() {
  // Each byte holds its own 1-based position, so ObjectAt and TerrainAt return the number of the
  // cell they read; Objects is a copy of Terrain, so both readers must agree.
  Start s;
  s.Terrain.resize(kLevelBytes);
  for (int p = 1; p <= kLevelBytes; ++p)
    s.Terrain[static_cast<size_t>(p - 1)] = static_cast<char>(p);
  s.Objects = s.Terrain;
  return s;
}

struct CellCase {
  int x, y, expected;
};

TEST(PlayfieldTest, ReadsTheCellAtEachCornerAndMinusOneOutside) {
  const Start s = NumberedLayers();
  // Worked example: the top-left cell (32, 32) is 16, a step of 32 pixels right adds 1 and a step
  // down adds 18, so (576, 384) is 16 + 11 × 18 + 17 = 231; one pixel past any border reads -1.
  const CellCase cases[] = {
      {32, 32, 16},  {576, 384, 231}, {64, 32, 17},   {32, 64, 34}, {576, 32, 33},
      {608, 32, -1}, {32, 416, -1},   {0, 100, -1},   {100, 0, -1}, {31, 32, -1},
      {32, 31, -1},  {577, 384, -1},  {576, 385, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(ObjectAt(s, c.x, c.y), c.expected);
    EXPECT_EQ(TerrainAt(s, c.x, c.y), c.expected);
  }
}

TEST(PlayfieldTest, CellIndexRoundsOffCornerPositionsHalfToEven) {
  const Start s;
  EXPECT_EQ(CellIndex(s, 32, 32), 16);
  EXPECT_EQ(CellIndex(s, 576, 384), 231);
  EXPECT_EQ(CellIndex(s, 48, 32), 16);  // 16.5 goes to the even neighbour
  EXPECT_EQ(CellIndex(s, 80, 32), 18);  // 17.5 as well
  EXPECT_EQ(CellIndex(s, 49, 32), 17);
}

// With 30 columns, the bottom-right (960, 640) lies 29 columns and 19 rows from the top-left cell
// 16, so it is 16 + 19 × 30 + 29 = 615; one cell further either way is outside.
TEST(PlayfieldTest, ALargerLevelNamesItsCellsOnAGridOfItsOwnSize) {
  Start s;
  s.Columns = 30;
  s.Rows = 20;
  EXPECT_EQ(CellIndex(s, 64, 32), 17);
  EXPECT_EQ(CellIndex(s, 32, 64), 46) << "a row is 30 positions";
  EXPECT_EQ(CellIndex(s, 960, 640), LastCell(s));
  EXPECT_EQ(LastCell(s), 615);
  EXPECT_TRUE(InGrid(s, 960, 640));
  EXPECT_FALSE(InGrid(s, 992, 640));
  EXPECT_FALSE(InGrid(s, 960, 672));
}

TEST(PlayfieldTest, MoveObjectCarriesTheCodeAndFreesTheSource) {
  Start s = NumberedLayers();
  s.Objects[CellIndex(s, 64, 64) - 1] = Cell::Gem;
  MoveObject(s, 64, 64, 96, 64);
  EXPECT_EQ(ObjectAt(s, 96, 64), Cell::Gem);
  EXPECT_EQ(ObjectAt(s, 64, 64), Cell::Free);

  // The source is cleared after the destination is written, so moving a cell onto itself ends with
  // it free.
  MoveObject(s, 96, 64, 96, 64);
  EXPECT_EQ(ObjectAt(s, 96, 64), Cell::Free) << "a move onto itself leaves the cell free";
}

// Wall and target terrain give the fixed sprites 1 and 2; every other code here, including a gem's
// and the unknown codes 0 and 99, gives the floor number passed in.
TEST(PlayfieldTest, NrErmittelnGivesWallTargetOrTheFloor) {
  Start s = NumberedLayers();
  const struct {
    int terrain, floor, sprite;
  } cases[] = {{Cell::Wall, 4, 1},  {Cell::Target, 4, 2},
               {Cell::Floor, 4, 4}, {Cell::Gem, 5, 5},
               {0, 3, 3},           {99, 3, 3}};
  for (const auto& c : cases) {
    s.Terrain[CellIndex(s, 96, 96) - 1] = static_cast<char>(c.terrain);
    EXPECT_EQ(NrErmitteln(s, 96, 96, c.floor), c.sprite) << "terrain " << c.terrain;
  }
}

}  // namespace
