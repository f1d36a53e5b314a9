#include "core/move_rules.h"

#include "core/playfield.h"

namespace {

constexpr std::array<DirectionInfo, 4> kInfo = {{
    {Key::Down, 0, 32, 4, 8, 13},
    {Key::Up, 0, -32, 3, 7, 29},
    {Key::Left, -32, 0, 2, 6, 21},
    {Key::Right, 32, 0, 1, 5, 37},
}};

bool EdgeAllows(int px, int py, Direction d) {
  switch (d) {
    case Direction::Down: return py < kGridBottom;
    case Direction::Up: return py > kGridTop;
    case Direction::Left: return px > kGridLeft;
    case Direction::Right: return px < kGridRight;
  }
  return false;
}

}  // namespace

const DirectionInfo& Info(Direction d) { return kInfo[static_cast<size_t>(d)]; }

Direction DirectionOfCode(int code) {
  switch ((code - 1) % 4) {
    case 0: return Direction::Right;
    case 1: return Direction::Left;
    case 2: return Direction::Up;
    default: return Direction::Down;
  }
}

char LetterOfCode(int code) {
  const char walk = "rlud"[(code - 1) % 4];
  return code > 4 ? static_cast<char>(walk - 'a' + 'A') : walk;
}

std::optional<Direction> DirectionOfLetter(char letter) {
  switch (letter) {
    case 'u':
    case 'U': return Direction::Up;
    case 'd':
    case 'D': return Direction::Down;
    case 'l':
    case 'L': return Direction::Left;
    case 'r':
    case 'R': return Direction::Right;
    default: return std::nullopt;
  }
}

MoveKind FindMove(const Start& s, int px, int py, Direction d) {
  if (!EdgeAllows(px, py, d)) return MoveKind::None;
  const DirectionInfo& i = Info(d);
  const int next = ObjectAt(s, px + i.dx, py + i.dy);
  if (next != Cell::Wall && next != Cell::Gem) return MoveKind::Walk;
  if (next == Cell::Gem && ObjectAt(s, px + 2 * i.dx, py + 2 * i.dy) == Cell::Free)
    return MoveKind::Push;
  return MoveKind::None;
}
