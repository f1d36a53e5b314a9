// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/move_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/moves.h"
#include "core/playfield.h"
#include "graphics/sprites.h"
#include "graphics/tiles.h"
#include "tests/support/window_fixture.h"
#include "window/keys.h"

namespace {

// Layers of a tiny board written as rows of text placed at the grid's top-left corner:
// '#' wall, '$' gem, '.' target, ' ' floor. Cells outside the rows are floor.
Start Board(std::initializer_list<const char*> rows) {
  Start s;
  s.Terrain.assign(kLevelBytes, Cell::Floor);
  s.Objects.assign(kLevelBytes, Cell::Free);
  int r = 0;
  for (const char* row : rows) {
    for (int c = 0; row[c]; ++c) {
      const size_t p = static_cast<size_t>(CellIndex(s, 32 + 32 * c, 32 + 32 * r) - 1);
      if (row[c] == '#') s.Terrain[p] = s.Objects[p] = Cell::Wall;
      if (row[c] == '$') s.Objects[p] = Cell::Gem;
      if (row[c] == '.') s.Terrain[p] = Cell::Target;
    }
    ++r;
  }
  return s;
}

struct MoveCase {
  const char* name;
  std::initializer_list<const char*> rows;
  int px, py;
  Direction d;
  MoveKind expected;
};

TEST(MoveRulesTest, WalksPushesAndBlocks) {
  const MoveCase cases[] = {
      {"walk onto floor", {"   "}, 32, 32, Direction::Right, MoveKind::Walk},
      {"walk onto target", {" . "}, 32, 32, Direction::Right, MoveKind::Walk},
      {"wall blocks", {" # "}, 32, 32, Direction::Right, MoveKind::None},
      {"push onto floor", {" $ "}, 32, 32, Direction::Right, MoveKind::Push},
      {"push onto target", {" $."}, 32, 32, Direction::Right, MoveKind::Push},
      {"gem before gem", {" $$ "}, 32, 32, Direction::Right, MoveKind::None},
      {"gem before wall", {" $#"}, 32, 32, Direction::Right, MoveKind::None},
      {"top edge", {"   "}, 64, 32, Direction::Up, MoveKind::None},
      {"left edge", {"   "}, 32, 64, Direction::Left, MoveKind::None},
      {"bottom edge", {"   "}, 64, 384, Direction::Down, MoveKind::None},
      {"right edge", {"   "}, 576, 64, Direction::Right, MoveKind::None},
      {"gem at the right edge", {"                 $"}, 544, 32, Direction::Right, MoveKind::None},
      {"gem at the bottom edge",
       {" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", "$"},
       32,
       352,
       Direction::Down,
       MoveKind::None},
      {"push down", {" ", "$", " "}, 32, 32, Direction::Down, MoveKind::Push},
      {"push up", {" ", "$", " "}, 32, 96, Direction::Up, MoveKind::Push},
      {"push left", {"  $ "}, 128, 32, Direction::Left, MoveKind::Push},
  };
  for (const auto& c : cases) {
    const Start s = Board(c.rows);
    EXPECT_EQ(FindMove(s, c.px, c.py, c.d), c.expected) << c.name;
  }
}

// Sprites layered bottom to top on a black cell.
Image Layers(Window& w, std::initializer_list<int> sprites) {
  Image cell(32, 32);
  for (int n : sprites) MaskedBlit(w, cell, 0, 0, n);
  return cell;
}

Image SurfaceCell(WindowFixture& f, int x, int y) {
  Image cell(32, 32);
  BitBlt(cell, 0, 0, 32, 32, f.w.screen().Screen.stored(), x, y, RasterOp::Copy);
  return cell;
}

// Each arrow key walks and pushes its own way, one cell, with the figure facing it and the move
// written with its letter; its record in the history brings back exactly what was there: the
// player's cell, and for a push the gem and its picture.
TEST(MoveRulesTest, EachArrowKeyWalksAndPushesItsWayAndIsUndoneExactly) {
  const struct {
    const char* name;
    int key;
    int columns, rows;  // the way, in cells
    char letter;        // of the walk; a push is its capital
  } cases[] = {{"down", Key::Down, 0, 1, 'd'},
               {"up", Key::Up, 0, -1, 'u'},
               {"left", Key::Left, -1, 0, 'l'},
               {"right", Key::Right, 1, 0, 'r'}};
  constexpr int kFloor = 3, kGem = Sprite::GemTile;
  constexpr int x = 288, y = 192;
  std::vector<Image> facings;
  for (const auto& c : cases) {
    for (bool push : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (push ? " push" : " walk"));
      WindowFixture f;
      f.s.StepPixels = kCellSize;
      f.g.lv.PlayerX = x;
      f.g.lv.PlayerY = y;
      const int dx = c.columns * kCellSize, dy = c.rows * kCellSize;
      const int nx = x + dx, ny = y + dy, fx = x + 2 * dx, fy = y + 2 * dy;
      for (int k = 0; k <= 2; ++k) DrawTile(f.w, x + k * dx, y + k * dy, kFloor, 0);
      if (push) {
        f.Put(nx, ny, Cell::Floor, Cell::Gem);
        DrawTile(f.w, nx, ny, kGem, 0);
      }
      const std::string objects = f.s.Objects;

      ASSERT_TRUE(KeyMove(f.g, c.key));
      EXPECT_EQ(f.g.lv.PlayerX, nx);
      EXPECT_EQ(f.g.lv.PlayerY, ny);
      EXPECT_EQ(ObjectAt(f.s, fx, fy), push ? Cell::Gem : Cell::Free);
      const char letter = push ? static_cast<char>(c.letter - 'a' + 'A') : c.letter;
      EXPECT_EQ(MovesText(f.g), std::string(1, letter));
      if (!push) facings.push_back(f.w.screen().Sprite[kPlayerBox]->shown());

      UndoMove(f.g);
      EXPECT_EQ(f.g.lv.MoveCount, 0);
      EXPECT_EQ(f.g.lv.PlayerX, x);
      EXPECT_EQ(f.g.lv.PlayerY, y);
      EXPECT_EQ(f.s.Objects, objects);
      const Image left = push ? Layers(f.w, {kFloor, kGem}) : Layers(f.w, {kFloor});
      EXPECT_TRUE(SurfaceCell(f, nx, ny) == left)
          << "a gem is drawn back only where one was pushed from";
      EXPECT_TRUE(SurfaceCell(f, fx, fy) == Layers(f.w, {kFloor}));
    }
  }
  // Walking down she faces the viewer, as she stands; each way has a look of its own.
  ASSERT_EQ(facings.size(), 4u);
  WindowFixture f;
  EXPECT_TRUE(facings[0] == Layers(f.w, {kFloor, Sprite::StandingPlayer}));
  for (size_t a = 0; a < facings.size(); ++a)
    for (size_t b = a + 1; b < facings.size(); ++b)
      EXPECT_FALSE(facings[a] == facings[b]) << cases[a].name << " looks as " << cases[b].name;
}

}  // namespace
