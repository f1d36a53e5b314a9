#pragma once
// When the player may walk or push: the rules alone, without drawing, so that the game, the
// level toolkit and the tests all play by the same ones.

#include <array>
#include <optional>

#include "startup/start.h"

enum class Direction { Down, Up, Left, Right };  // the order in which held keys are tried

struct DirectionInfo {
  int key;        // key code
  int dx, dy;     // offset of one cell, in pixels
  int walk_code;  // History codes
  int push_code;
  int frame_base;  // first sprite of the walking cycle
};

inline constexpr std::array<Direction, 4> kDirectionOrder = {Direction::Down, Direction::Up,
                                                             Direction::Left, Direction::Right};

const DirectionInfo& Info(Direction d);

// Direction of a History code (1..8).
Direction DirectionOfCode(int code);

// The letter of a History code in written solutions: udlr for walks, UDLR for pushes.
char LetterOfCode(int code);
// The direction of such a letter, if it is one.
std::optional<Direction> DirectionOfLetter(char letter);

enum class MoveKind { None, Walk, Push };

// What a move from (px, py) in direction d would be on the current layers.
MoveKind FindMove(const Start& s, int px, int py, Direction d);
