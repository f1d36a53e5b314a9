#include "core/move_rules.h"

#include <gtest/gtest.h>

#include "core/moves.h"
#include "core/playfield.h"
#include "graphics/sprites.h"
#include "graphics/tiles.h"
#include "tests/support/window_fixture.h"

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
      const size_t p = static_cast<size_t>(CellIndex(32 + 32 * c, 32 + 32 * r) - 1);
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

// A walk or push goes its own way with the figure facing it, and its record in the history
// brings back exactly what was there: the player's cell, and for a push the gem and its picture.
TEST(MoveRulesTest, EachDirectionWalksAndPushesItsWayAndIsUndoneExactly) {
  const struct {
    const char* name;
    Direction d;
    int dx, dy;
    int sprite;  // the first picture of its walking cycle
  } cases[] = {{"down", Direction::Down, 0, 32, 13},
               {"up", Direction::Up, 0, -32, 29},
               {"left", Direction::Left, -32, 0, 21},
               {"right", Direction::Right, 32, 0, 37}};
  constexpr int kFloor = 3, kGem = Sprite::GemTile;
  constexpr int x = 288, y = 192;
  for (const auto& c : cases) {
    for (bool push : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (push ? " push" : " walk"));
      WindowFixture f;
      f.s.StepPixels = 32;
      f.g.lv.PlayerX = x;
      f.g.lv.PlayerY = y;
      const int nx = x + c.dx, ny = y + c.dy, fx = x + 2 * c.dx, fy = y + 2 * c.dy;
      for (int k = 0; k <= 2; ++k) DrawTile(f.w, x + k * c.dx, y + k * c.dy, kFloor, 0);
      if (push) {
        f.Put(nx, ny, Cell::Floor, Cell::Gem);
        DrawTile(f.w, nx, ny, kGem, 0);
      }
      const std::string objects = f.s.Objects;

      ASSERT_TRUE(TryMove(f.g, c.d));
      EXPECT_EQ(f.g.lv.PlayerX, nx);
      EXPECT_EQ(f.g.lv.PlayerY, ny);
      EXPECT_EQ(ObjectAt(f.s, fx, fy), push ? Cell::Gem : Cell::Free);
      EXPECT_TRUE(f.w.screen().Sprite[kPlayerBox]->shown() == Layers(f.w, {kFloor, c.sprite}))
          << "the figure faces the way it walks";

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
}

}  // namespace
