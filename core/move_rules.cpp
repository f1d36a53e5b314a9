// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/move_rules.h"

#include "core/board_adapter.h"
#include "core/playfield.h"

namespace {

// A direction's pixel offset is its one-cell step times kCellSize.
constexpr DirectionInfo Entry(Direction d, int key, int walk_code, int push_code, int frame_base) {
  return {
      key,       StepOf(d).columns * kCellSize, StepOf(d).rows * kCellSize, walk_code, push_code,
      frame_base};
}

// In the order of kDirections. The History codes are those the game has always written.
constexpr std::array<DirectionInfo, 4> kInfo = {
    Entry(Direction::Up, Key::Up, 3, 7, 29),
    Entry(Direction::Down, Key::Down, 4, 8, 13),
    Entry(Direction::Left, Key::Left, 2, 6, 21),
    Entry(Direction::Right, Key::Right, 1, 5, 37),
};

}  // namespace

// kInfo is indexed by DirectionIndex, so its entries must stay in kDirections' order.
const DirectionInfo& Info(Direction d) { return kInfo[static_cast<size_t>(DirectionIndex(d))]; }

std::optional<Direction> DirectionOfKey(int key) {
  for (Direction d : kDirections)
    if (Info(d).key == key) return d;
  return std::nullopt;
}

Direction DirectionOfCode(int code) {
  // Folds push codes 5..8 onto walk codes 1..4; e.g. code 7 gives 3, which is Up. A code that
  // matches no walk code, such as 0 (which folds to 0), gives Down.
  const int walk_code = (code - 1) % 4 + 1;
  for (Direction d : kDirections)
    if (Info(d).walk_code == walk_code) return d;
  return Direction::Down;
}

char LetterOfCode(int code) {
  const Direction d = DirectionOfCode(code);
  // Codes above 4 are pushes and take the capital letter.
  return code > 4 ? PushLetter(d) : WalkLetter(d);
}

MoveKind FindMove(const Start& s, int px, int py, Direction d) {
  // A figure off the grid has no move; the layers are not read.
  if (!InGrid(s, px, py)) return MoveKind::None;
  return MoveFrom(PositionGrid(s, px, py), BoardCell(s, px, py), d);
}
