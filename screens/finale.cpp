// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string>

#include "core/playfield.h"
#include "graphics/sprites.h"
#include "graphics/tiles.h"
#include "screens/screens.h"

namespace {

constexpr int kFirstBannerFrame = 50;
constexpr int kLastBannerFrame = 61;
constexpr int kLastFrameWithoutText = 58;

struct BannerLine {
  const char* text;
  int row;
};

// The empty lines at the end wipe the rows before the credits start again. "succesfully" is
// spelt as the game has always shown it.
constexpr std::array<BannerLine, 16> kCredits = {{
    {"Congratulations !!!", 3},
    {"You have succesfully", 5},
    {"completed the whole", 7},
    {"game !", 9},
    {"Thank you", 3},
    {"for playing", 5},
    {"the gem puzzle", 7},
    {"Korvalith.", 9},
    {"Made by", 3},
    {"the Korvalith team", 5},
    {"Levels and art", 7},
    {"made for this game", 9},
    {"", 3},
    {"", 5},
    {"", 7},
    {"", 9},
}};

}  // namespace

void Finale(Game& g) {
  Window& w = g.w;
  FScreen& f = w.screen();
  w.SetTextColour({0, 0, 255});
  ClearField(w, {0, 0, 0});
  ParkSpriteBoxes(g);
  w.SetCaption(f.levelanzeige, "");
  w.SetCaption(f.movesanzeige, "");
  w.SetCaption(f.BMoves, "");
  for (int i = 0; i < kRows; ++i) {
    for (int j = 0; j < kColumns; ++j) {
      DrawTile(w, kGridLeft + kCellSize * j, kGridTop + kCellSize * i, Sprite::FinaleTile, 0);
      w.PumpEvents();
    }
  }
  for (;;)
    for (const BannerLine& line : kCredits) Banner(g, line.text, line.row);
}

void Banner(Game& g, const std::string& text, int row) {
  Window& w = g.w;
  const std::string padded = "   " + text + "   ";
  const int y = kCellSize * row;
  w.PumpEvents();
  for (int j = 0; j < kColumns; ++j) {
    DrawTile(w, kGridLeft + kCellSize * j, y, Sprite::FinaleTile, 0);
    w.PumpEvents();
  }

  // n + 1 inner cells hold the text; the gems at both ends keep the banner centred on the window.
  const int n = w.TextWidth(padded) / kCellSize;
  const int a = (kColumns * kCellSize - kCellSize * (n + 3)) / 2;
  DrawTile(w, a + kCellSize, y, Sprite::GemTile, 0);
  DrawTile(w, a + kCellSize * (n + 3), y, Sprite::GemTile, 0);
  for (int frame = kFirstBannerFrame; frame <= kLastBannerFrame; ++frame) {
    for (int k = 0; k <= n; ++k) DrawTile(w, a + kCellSize * (2 + k), y, Sprite::FinaleTile, 0);
    w.SetPen(a + 2 * kCellSize, y - 5);
    if (frame > kLastFrameWithoutText) w.Print(padded);
    for (int k = 0; k <= n; ++k) DrawTile(w, a + kCellSize * (2 + k), y, frame, 0);
    w.Refresh(w.screen().Screen);
    WaitTicks(g, 2);
  }
}
