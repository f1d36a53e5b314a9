#include "core/move_rules.h"

#include <gtest/gtest.h>

#include "core/playfield.h"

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

TEST(MoveRulesTest, DirectionsCarryTheirKeysCodesAndFrames) {
  EXPECT_EQ(kDirectionOrder[0], Direction::Down);
  EXPECT_EQ(kDirectionOrder[3], Direction::Right);
  const struct {
    Direction d;
    int key, dx, dy, walk, push, base;
  } cases[] = {{Direction::Down, 40, 0, 32, 4, 8, 13},
               {Direction::Up, 38, 0, -32, 3, 7, 29},
               {Direction::Left, 37, -32, 0, 2, 6, 21},
               {Direction::Right, 39, 32, 0, 1, 5, 37}};
  for (const auto& c : cases) {
    const DirectionInfo& i = Info(c.d);
    EXPECT_EQ(i.key, c.key);
    EXPECT_EQ(i.dx, c.dx);
    EXPECT_EQ(i.dy, c.dy);
    EXPECT_EQ(i.walk_code, c.walk);
    EXPECT_EQ(i.push_code, c.push);
    EXPECT_EQ(i.frame_base, c.base);
    EXPECT_EQ(DirectionOfCode(c.walk), c.d);
    EXPECT_EQ(DirectionOfCode(c.push), c.d);
  }
}

}  // namespace
