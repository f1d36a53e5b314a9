// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/pictures/preview.h"

#include <string>

#include "tools/pictures/pictures.h"
#include "tools/pictures/sprites.h"
#include "tools/pictures/text.h"

namespace {
constexpr FontName kLabelFont{"Liberation Sans", "Bold", "fonts-liberation2"};

// Non-black pixels of the cell replace the picture's; black ones leave it alone.
void Stamp(Canvas& to, const Canvas& sheet, int number, int x, int y) {
  // The sheet holds ten cells per row, so cell 45 is read from column 5, row 4.
  const int sx = kCell * (number % 10), sy = kCell * (number / 10);
  for (int j = 0; j < kCell; ++j)
    for (int i = 0; i < kCell; ++i)
      if (sheet.At(sx + i, sy + j) != kBlack) to.Set(x + i, y + j, sheet.At(sx + i, sy + j));
}
}  // namespace

Canvas ContactSheet(const Canvas& sheet, int scale) {
  constexpr int kLabel = 16, kGap = 4;
  const int pitch = kCell * scale + kGap;
  // Each row of cells also reserves kLabel pixels above the pictures for the numbers; ContactSheet
  // lays out 150 cells, ten across and fifteen down.
  Canvas out(10 * pitch + kGap, 15 * (pitch + kLabel) + kGap, Rgb{60, 60, 60});
  for (int n = 0; n < 150; ++n) {
    const int left = kGap + (n % 10) * pitch, top = kGap + (n / 10) * (pitch + kLabel) + kLabel;
    const TextMask label = RenderText(kLabelFont, 13, std::to_string(n));
    // The number sits 2 pixels below the top of its label band.
    PaintText(out, label, left, top - kLabel + 2, Rgb{230, 230, 120});
    for (int y = 0; y < kCell * scale; ++y)
      for (int x = 0; x < kCell * scale; ++x)
        out.Set(left + x, top + y,
                sheet.At(kCell * (n % 10) + x / scale, kCell * (n / 10) + y / scale));
  }
  return out;
}

Canvas LevelMockup(const Canvas& frame, const Canvas& sheet, int floor) {
  // W wall, . floor, T target, G gem, * gem on target, P player, space outside.
  const char* const kLevel[] = {
      "                  ",  //
      "    WWWWWWWW      ",  //
      "    W..T...WWWW   ",  //
      "    W.G..G....W   ",  //
      "  WWW.WW.WWWG.W   ",  //
      "  W.T.W*.W..T.WW  ",  //
      "  W...G..P..GT.W  ",  //
      "  WWWW..WWW....W  ",  //
      "     W.T...WWWWW  ",  //
      "     WWWWWWW      ",  //
      "                  ",  //
      "                  ",  //
  };
  Canvas out = frame;
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 18; ++c) {
      // The level grid starts at (32, 32) on the frame in steps of 32 pixels.
      const int x = 32 + 32 * c, y = 32 + 32 * r;
      const char cell = kLevel[r][c];
      if (cell == ' ') continue;
      // A wall takes cell 1 alone. Other squares get floor, target (2), gem (45) and player (13)
      // in that order; Stamp skips black, so lower layers show through, and '*' gets both target
      // and gem.
      if (cell == 'W') {
        Stamp(out, sheet, 1, x, y);
        continue;
      }
      Stamp(out, sheet, floor, x, y);
      if (cell == 'T' || cell == '*') Stamp(out, sheet, 2, x, y);
      if (cell == 'G' || cell == '*') Stamp(out, sheet, 45, x, y);
      if (cell == 'P') Stamp(out, sheet, 13, x, y);
    }
  return out;
}

Canvas MenuMockup(const Canvas& frame) {
  Canvas out = frame;
  out.Copy(Title(), 32, 32);
  const int rows[] = {272, 296, 320, 368};
  // i == 1 lights the second button, ENTER PASSWORD.
  for (int i = 0; i < 4; ++i) out.Copy(MenuButton(i, i == 1), 208, rows[i]);
  return out;
}

Canvas PasswordMockup(const Canvas& frame) {
  Canvas out = frame;
  out.Copy(Title(), 32, 32);
  // The title's top 353 of its 384 rows are blacked out again, so only its lowest 31 rows remain.
  out.FillRect(32, 32, 576, 353, kBlack);
  out.Copy(PasswordPrompt(), 112, 120);
  out.FillRect(152, 225, 273, 3, Rgb{0, 0, 255});  // the underline of the input box
  const TextMask typed = RenderText(kLabelFont, 32, "WRONGWORD");
  // The typed word is centred in the 257 pixels starting at x = 160.
  PaintText(out, typed, 160 + (257 - typed.width) / 2, 192, Rgb{0, 0, 255});
  out.Copy(OkButton(), 432, 176);
  out.Copy(WrongPassword(), 49, 257);
  return out;
}
