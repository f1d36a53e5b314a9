// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small pictures of boards, made from the sprite sheet so that they look like the game.

#include <array>
#include <string>
#include <vector>

#include "window/window.h"

class BoardThumbnails {
 public:
  // Each cell's look shrunk to every size from `smallest` to `largest` pixels a side, for every
  // floor tile.
  BoardThumbnails(Window& w, int smallest, int largest);

  // Draws the room of a level file's bytes for a grid of columns x rows (its floor and the walls
  // round it, the rest of the grid left out) as large as fits in `area` of `target`, centred
  // there.
  void Draw(Image& target, const Rect& area, const std::string& terrain, int columns, int rows,
            int floor_tile) const;
  // One cell's look, `size` pixels a side, over `floor_tile`: `code` a cell code.
  const Image& Tile(int size, int floor_tile, int code) const;

 private:
  using Tiles = std::array<std::array<Image, 8>, 3>;  // by floor tile (3, 4, 5) and cell code
  int smallest_;
  std::vector<Tiles> tiles_;  // by cell size from smallest_
};
