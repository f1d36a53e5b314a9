#include "graphics/board_thumbnail.h"

#include "core/playfield.h"
#include "graphics/tiles.h"

namespace {

// The sprites a cell shows over its floor, in the order the level drawing lays them.
std::vector<int> LayersOf(int code) {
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

// Each pixel the mean of the block of the cell's picture it stands for.
Image Shrink(const Image& big, int size) {
  Image small(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int sum[3] = {0, 0, 0}, count = 0;
      for (int by = y * kCellSize / size; by < (y + 1) * kCellSize / size; ++by) {
        for (int bx = x * kCellSize / size; bx < (x + 1) * kCellSize / size; ++bx, ++count) {
          const Rgb c = big.At(bx, by);
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
        }
      }
      small.Set(x, y,
                {static_cast<uint8_t>(sum[0] / count), static_cast<uint8_t>(sum[1] / count),
                 static_cast<uint8_t>(sum[2] / count)});
    }
  }
  return small;
}

}  // namespace

BoardThumbnails::BoardThumbnails(Window& w, int cell) : cell_(cell) {
  for (int floor = 0; floor < 3; ++floor) {
    for (int code = 0; code < 8; ++code) {
      Image big(kCellSize, kCellSize);
      MaskedBlit(w, big, 0, 0, 3 + floor);
      for (const int sprite : LayersOf(code)) MaskedBlit(w, big, 0, 0, sprite);
      tiles_[static_cast<size_t>(floor)][static_cast<size_t>(code)] = Shrink(big, cell);
    }
  }
}

void BoardThumbnails::Draw(Image& target, int x, int y, const std::string& terrain,
                           int floor_tile) const {
  const auto& tiles = tiles_[static_cast<size_t>(floor_tile - 3)];
  int p = kFirstCell;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c, ++p) {
      const int code = CodeAt(terrain, p);
      const Image& tile = tiles[static_cast<size_t>(code >= 0 && code < 8 ? code : 1)];
      BitBlt(target, x + c * cell_, y + r * cell_, cell_, cell_, tile, 0, 0, RasterOp::Copy);
    }
  }
}
