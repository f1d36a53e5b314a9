// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title menu's buttons and the password entry's pictures.

#include <stdexcept>
#include <string>

#include "tools/pictures/pictures.h"
#include "tools/pictures/shapes.h"
#include "tools/pictures/text.h"

namespace {
// Indexed by MenuButton's index, in the order pictures.h gives; an index outside 0 to 3 is not
// checked.
constexpr const char* kButtonWords[] = {"START GAME", "ENTER PASSWORD", "SHOW HELP", "QUIT GAME"};
constexpr Rgb kButtonBorder{150, 26, 26};
constexpr Rgb kTick{204, 120, 48}, kTickLit{130, 210, 255};
constexpr Rgb kCaption{20, 140, 40}, kCaptionLit{110, 255, 110};
constexpr Rgb kPromptGreen{52, 220, 60}, kWrongRed{236, 34, 30};
constexpr Rgb kOkFace{34, 150, 48}, kOkLight{140, 236, 140}, kOkShadow{14, 74, 24},
    kOkText{150, 255, 140};

// The three-pixel darker strokes go down first and the two-pixel strokes in the colour go on top,
// leaving a dark edge around the tick; the last pixel highlights its upper tip.
void Tick(Canvas& canvas, Rgb colour) {
  const Rgb edge = Shade(colour, -0.45);
  DrawLine(canvas, 7, 12, 11, 17, edge, 3);
  DrawLine(canvas, 11, 17, 20, 5, edge, 3);
  DrawLine(canvas, 7, 12, 11, 17, colour, 2);
  DrawLine(canvas, 11, 17, 20, 5, colour, 2);
  canvas.Set(19, 5, Shade(colour, 0.5));
}

// Text centred in the picture; throws when it does not fit, so a longer caption is noticed.
void Centred(Canvas& canvas, const TextMask& text, int left, int right, Rgb top_colour,
             Rgb colour) {
  // Columns left to right are inclusive, hence the +1. For the button's caption, 24 to 211 spans
  // 188 columns, so a text 120 pixels wide starts at 24 + 68 / 2 = 58; an odd leftover pixel goes
  // to the right or below.
  const int x = left + (right - left + 1 - text.width) / 2, y = (canvas.height() - text.height) / 2;
  // y < 1 also rejects text that would reach the top row, where a button's border lies.
  if (x < left || y < 1) throw std::runtime_error("text too large for its picture");
  PaintText(canvas, text, x, y, [&](int, int v) {
    // The mix factor goes from 0 to 1 as v goes from 0 to text.height - 1; std::max keeps a
    // one-row text from dividing by zero.
    return Mix(top_colour, colour, static_cast<double>(v) / std::max(1, text.height - 1));
  });
}
}  // namespace

Canvas MenuButton(int index, bool lit) {
  Canvas button(215, 24);
  // Drawn first so the tick and caption can lie inside; the caption range 24 to 211 keeps clear of
  // the tick and the border.
  for (int x = 0; x < 215; ++x) button.Set(x, 0, kButtonBorder), button.Set(x, 23, kButtonBorder);
  for (int y = 0; y < 24; ++y) button.Set(0, y, kButtonBorder), button.Set(214, y, kButtonBorder);
  Tick(button, lit ? kTickLit : kTick);
  const Rgb colour = lit ? kCaptionLit : kCaption;
  Centred(button, RenderText(kOrnamentalFont, 16, kButtonWords[index]), 24, 211, Shade(colour, 0.3),
          colour);
  return button;
}

Canvas PasswordPrompt() {
  Canvas prompt(450, 40);
  Centred(prompt, RenderText(kSerifFont, 34, "Please enter a password:"), 0, 449,
          Shade(kPromptGreen, 0.3), Shade(kPromptGreen, -0.2));
  return prompt;
}

Canvas WrongPassword() {
  Canvas notice(534, 41);
  Centred(notice, RenderText(kSerifFont, 38, "SORRY, WRONG PASSCODE!"), 0, 533,
          Shade(kWrongRed, 0.25), Shade(kWrongRed, -0.25));
  return notice;
}

Canvas OkButton() {
  Canvas button(88, 49, kOkFace);
  for (int i = 0; i < 3; ++i) {
    // Ring i is inset by i pixels. Shadow rows are drawn after light ones, so the bottom-left and
    // top-right corners of each ring end in shadow.
    button.FillRect(i, i, 88 - 2 * i, 1, kOkLight);
    button.FillRect(i, i, 1, 49 - 2 * i, kOkLight);
    button.FillRect(i, 48 - i, 88 - 2 * i, 1, kOkShadow);
    button.FillRect(87 - i, i, 1, 49 - 2 * i, kOkShadow);
  }
  // Unlike Centred, this centring is not checked, so a wider text would be clipped silently.
  const TextMask ok = RenderText(kSerifFont, 32, "OK");
  const int x = (88 - ok.width) / 2, y = (49 - ok.height) / 2;
  // The shadow copy goes one pixel right and down, then the face is painted over it.
  PaintText(button, ok, x + 1, y + 1, kOkShadow);
  PaintText(button, ok, x, y, kOkText);
  return button;
}
