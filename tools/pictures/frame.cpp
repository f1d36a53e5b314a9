// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's background: diagonal wooden planks with blue studs around the playfield, a wooden
// bar with the three number slots, and a purple strip naming them.

#include <cmath>

#include "core/playfield.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/shapes.h"
#include "tools/pictures/text.h"

namespace {
constexpr int kWidth = 640, kHeight = 480;
// The field as the game has it (core/playfield.h), right and bottom included.
constexpr int kFieldLeft = kGridLeft, kFieldTop = kGridTop;
constexpr int kBarTop = 416, kStripTop = 448;
constexpr int kSlotTop = 422, kSlotHeight = 18, kSlotWidth = 84;
constexpr int kSlotLeft[] = {28, 212, 434};
constexpr const char* kSlotWords[] = {"Level", "moves", "best moves"};

constexpr Rgb kWood{192, 112, 52}, kWoodDark{112, 58, 26}, kWoodLight{232, 162, 92};
constexpr Rgb kStud{64, 116, 234}, kStudLight{160, 204, 255}, kStudDark{30, 56, 150},
    kStudRim{22, 30, 84};
constexpr Rgb kStripTopColour{104, 44, 140}, kStripBottomColour{58, 20, 86};
constexpr Rgb kWords{70, 214, 80}, kWordsEdge{18, 70, 28}, kDash{226, 44, 44};

// Planks 12 pixels wide running at 45 degrees, leaning the other way on the right half so that
// they meet in a chevron at the top.
Rgb Plank(int x, int y) {
  const int across = x < kWidth / 2 ? x + y : (kWidth - 1 - x) + y;
  const int along = x < kWidth / 2 ? x - y : (kWidth - 1 - x) - y;
  const int plank = across / 12, within = across % 12;
  if (within == 0) return kWoodDark;
  Rgb c = Shade(kWood, (Hash(plank, x < kWidth / 2, 51) - 0.5) * 0.3);
  const double grain = SmoothNoise(along * 0.25 + plank * 17, within * 2.0, 4, 1024, 52);
  c = Shade(c, (grain - 0.5) * 0.35 + (Hash(along, across, 53) - 0.5) * 0.06);
  if (within == 1) c = Shade(c, 0.25);
  if (within == 11) c = Shade(c, -0.25);
  return c;
}

// The bar under the playfield: boards lying along it, with a light top and a dark bottom edge.
Rgb Beam(int x, int y) {
  const int board = (y - kBarTop) / 16, within = (y - kBarTop) % 16;
  Rgb c = Shade(kWood, (Hash(board, 0, 54) - 0.5) * 0.2 - 0.05);
  const double grain = SmoothNoise(x * 0.12 + board * 31, within * 1.5, 4, 4096, 55);
  c = Shade(c, (grain - 0.5) * 0.3 + (Hash(x, y, 56) - 0.5) * 0.05);
  if (within == 0) c = Shade(c, 0.3);
  if (within == 15) c = kWoodDark;
  return c;
}

void Stud(Canvas& canvas, int cx, int cy) {
  constexpr int kRadius = 5;
  for (int dy = -kRadius; dy <= kRadius; ++dy)
    for (int dx = -kRadius; dx <= kRadius; ++dx) {
      const int d = std::abs(dx) + std::abs(dy);
      if (d > kRadius) continue;
      Rgb c = d == kRadius ? kStudRim : dx + dy < 0 ? kStudLight : dx + dy > 0 ? kStudDark : kStud;
      if (d < kRadius - 2 && d > 0) c = Mix(c, kStud, 0.5);
      canvas.Set(cx + dx, cy + dy, c);
    }
  canvas.Set(cx - 2, cy - 1, kWhite);
}

// A slot sits in a sunken frame: shadow above and left, light below and right.
void Slot(Canvas& canvas, int left) {
  const int right = left + kSlotWidth - 1, bottom = kSlotTop + kSlotHeight - 1;
  for (int i = 1; i <= 2; ++i) {
    const Rgb shadow = Shade(kWoodDark, -0.15 * (2 - i)), light = Shade(kWoodLight, 0.1 * (i - 1));
    canvas.FillRect(left - i, kSlotTop - i, kSlotWidth + 2 * i, 1, shadow);
    canvas.FillRect(left - i, kSlotTop - i, 1, kSlotHeight + 2 * i, shadow);
    canvas.FillRect(left - i, bottom + i, kSlotWidth + 2 * i, 1, light);
    canvas.FillRect(right + i, kSlotTop - i + 1, 1, kSlotHeight + 2 * i - 1, light);
  }
  canvas.FillRect(left, kSlotTop, kSlotWidth, kSlotHeight, kBlack);
}

void StripWords(Canvas& canvas) {
  for (int y = kStripTop; y < kHeight; ++y) {
    const Rgb c = Mix(kStripTopColour, kStripBottomColour, (y - kStripTop) / 31.0);
    canvas.FillRect(0, y, kWidth, 1, c);
  }
  canvas.FillRect(0, kStripTop, kWidth, 1, Shade(kStripTopColour, 0.35));
  for (int i = 0; i < 3; ++i) {
    const TextMask word = RenderText(kOrnamentalFont, 22, kSlotWords[i]);
    const TextMask edge = Grow(word, 1);
    const int centre = kSlotLeft[i] + kSlotWidth / 2;
    const int x = centre - word.width / 2, y = 464 - word.height / 2;
    PaintText(canvas, edge, x - 1, y - 1, kWordsEdge);
    PaintText(canvas, word, x, y, [&](int, int v) {
      return Mix(Shade(kWords, 0.45), kWords, static_cast<double>(v) / word.height);
    });
  }
  // Short red dashes halfway between the words.
  for (int i = 0; i < 2; ++i) {
    const int centre = (kSlotLeft[i] + kSlotWidth + kSlotLeft[i + 1]) / 2;
    canvas.FillRect(centre - 8, 463, 16, 3, kDash);
    canvas.FillRect(centre - 8, 463, 16, 1, Shade(kDash, 0.4));
  }
}
}  // namespace

Canvas Frame() {
  Canvas frame(kWidth, kHeight);
  for (int y = 0; y < kBarTop; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (y < kFieldTop || x < kFieldLeft || x > kFieldRight) frame.Set(x, y, Plank(x, y));
  for (int y = kBarTop; y < kStripTop; ++y)
    for (int x = 0; x < kWidth; ++x) frame.Set(x, y, Beam(x, y));
  // The playfield sits a little below the wood: a dark lip on its rim.
  for (int i = 1; i <= 2; ++i) {
    const Rgb lip = Shade(kWoodDark, -0.3 / i);
    frame.FillRect(kFieldLeft - i, kFieldTop - i, kFieldRight - kFieldLeft + 1 + 2 * i, 1, lip);
    frame.FillRect(kFieldLeft - i, kFieldTop - i, 1, kFieldBottom - kFieldTop + 1 + i, lip);
    frame.FillRect(kFieldRight + i, kFieldTop - i, 1, kFieldBottom - kFieldTop + 1 + i, lip);
  }
  for (int x = 16; x <= kWidth - 16; x += 76) Stud(frame, x, 16);
  for (int y = 80; y <= 400; y += 64) Stud(frame, 16, y), Stud(frame, kWidth - 16, y);
  for (int x : {12, 162, 364, 576, 628}) Stud(frame, x, 431);
  for (int left : kSlotLeft) Slot(frame, left);
  StripWords(frame);
  frame.FillRect(kFieldLeft, kFieldTop, kFieldRight - kFieldLeft + 1, kFieldBottom - kFieldTop + 1,
                 kBlack);
  return frame;
}
