#pragma once
// Small pictures of whole boards, made from the sprite sheet so that they look like the game.

#include <array>
#include <string>

#include "window/window.h"

class BoardThumbnails {
 public:
  // Each cell's look shrunk to `cell` pixels a side, for every floor tile.
  BoardThumbnails(Window& w, int cell);

  // Draws the board of a level file's bytes with its top-left corner at (x, y) of `target`.
  void Draw(Image& target, int x, int y, const std::string& terrain, int floor_tile) const;

 private:
  int cell_;
  // By floor tile (3, 4, 5) and raw cell code (0 to 7; others look like floor).
  std::array<std::array<Image, 8>, 3> tiles_;
};
