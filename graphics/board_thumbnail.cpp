// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/board_thumbnail.h"

#include <algorithm>

#include "core/playfield.h"
#include "graphics/tiles.h"

namespace {

// The sprites a cell shows over its floor, in the order the level drawing lays them.
std::vector<int> LayersOf(int code) {
  // Target mark comes before gem or figure, so they cover it. Any code with no case, including
  // codes outside those named, gives an empty list and the tile stays bare floor.
  switch (code) {
    case Cell::Wall: return {Sprite::WallTile};
    case Cell::Target: return {Sprite::TargetMark};
    case Cell::Gem: return {Sprite::GemTile};
    case Cell::GemOnTarget: return {Sprite::TargetMark, Sprite::GemTile};
    case Cell::Player: return {Sprite::StandingPlayer};
    case Cell::PlayerOnTarget: return {Sprite::TargetMark, Sprite::StandingPlayer};
    default: return {};
  }
}

// Each pixel the mean of the block of the cell-sized picture it stands for.
Image Shrink(const Image& big, int size) {
  Image small(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int sum[3] = {0, 0, 0}, count = 0;
      // Block edges come from integer division, so blocks tile the picture with no gaps but differ
      // by a pixel in width. A 32-pixel cell shrunk to 5 gives x = 0 the pixels 0..5 (0 to 6) and
      // x = 4 the pixels 25..31 (25 to 32).
      for (int by = y * kCellSize / size; by < (y + 1) * kCellSize / size; ++by) {
        for (int bx = x * kCellSize / size; bx < (x + 1) * kCellSize / size; ++bx, ++count) {
          const Rgb c = big.At(bx, by);
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
        }
      }
      // The mean is truncated, not rounded, so each channel can come out up to one below the true
      // mean.
      small.Set(x, y,
                {static_cast<uint8_t>(sum[0] / count), static_cast<uint8_t>(sum[1] / count),
                 static_cast<uint8_t>(sum[2] / count)});
    }
  }
  return small;
}

// The rows and columns that hold anything but wall, with one cell of the wall round them.
Rect RoomOf(const std::string& terrain, int columns, int rows) {
  // Bounds start inverted, so the first non-wall cell found sets all four.
  int left = columns, right = -1, top = rows, bottom = -1;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (CodeAt(terrain, kFirstCell + r * columns + c) == Cell::Wall) continue;
      left = std::min(left, c);
      right = std::max(right, c);
      top = std::min(top, r);
      bottom = std::max(bottom, r);
    }
  }
  // Right still -1 means every cell is wall; the whole grid is returned then.
  if (right < 0) return {0, 0, columns, rows};
  // Widens by one cell on each side, clamped to the grid. Floor in columns 3..8 of 20 gives a room
  // from column 2 to 9, width 8.
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  right = std::min(right + 1, columns - 1);
  bottom = std::min(bottom + 1, rows - 1);
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

BoardThumbnails::BoardThumbnails(Window& w, int smallest, int largest) : smallest_(smallest) {
  for (int size = smallest; size <= largest; ++size) {
    // One Tiles set per size, so a size's set sits at index size - smallest_; Draw and Tile both
    // rely on this.
    Tiles& tiles = tiles_.emplace_back();
    for (int floor = 0; floor < 3; ++floor) {
      for (int code = 0; code < 8; ++code) {
        Image big(kCellSize, kCellSize);
        // Floor sprites are 3, 4 and 5, matching the floor_tile - 3 lookup in Draw and Tile.
        MaskedBlit(w, big, 0, 0, 3 + floor);
        for (const int sprite : LayersOf(code)) MaskedBlit(w, big, 0, 0, sprite);
        // Each look is built at full cell size and then shrunk, so every size averages the same
        // picture.
        tiles[static_cast<size_t>(floor)][static_cast<size_t>(code)] = Shrink(big, size);
      }
    }
  }
}

void BoardThumbnails::Draw(Image& target, const Rect& area, const std::string& terrain,
                           int columns, int rows, int floor_tile) const {
  const Rect room = RoomOf(terrain, columns, rows);
  const int largest = smallest_ + static_cast<int>(tiles_.size()) - 1;
  // Picks the largest whole cell size at which the room fits both ways, held within the sizes
  // built. A 10 x 8 room in a 136 x 60 area gives min(13, 7) = 7.
  const int cell = std::clamp(std::min(area.w / room.w, area.h / room.h), smallest_, largest);
  const int x = area.x + (area.w - room.w * cell) / 2;
  const int y = area.y + (area.h - room.h * cell) / 2;
  const auto& tiles =
      tiles_[static_cast<size_t>(cell - smallest_)][static_cast<size_t>(floor_tile - 3)];
  for (int r = 0; r < room.h; ++r) {
    for (int c = 0; c < room.w; ++c) {
      const int code = CodeAt(terrain, kFirstCell + (room.y + r) * columns + room.x + c);
      // Any code outside 0..7 is drawn with the tile of code 1.
      const Image& tile = tiles[static_cast<size_t>(code >= 0 && code < 8 ? code : 1)];
      BitBlt(target, x + c * cell, y + r * cell, cell, cell, tile, 0, 0, RasterOp::Copy);
    }
  }
}

// No range is checked: size must lie from smallest_ to the largest built, floor_tile from 3 to 5,
// and code from 0 to 7.
const Image& BoardThumbnails::Tile(int size, int floor_tile, int code) const {
  return tiles_[static_cast<size_t>(size - smallest_)][static_cast<size_t>(floor_tile - 3)]
               [static_cast<size_t>(code)];
}
