// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/screen_helpers.h"

#include "window/pictures.h"

Image GamePicture(const std::string& name) {
  return LoadPicture(std::filesystem::path(KORVALITH_GAME_DIR) / "assets", name);
}

Image Cut(const Image& image, int x, int y, int w, int h) {
  Image part(w, h);
  BitBlt(part, 0, 0, w, h, image, x, y, RasterOp::Copy);
  return part;
}

Image SpriteCell(int n) {
  static const Image sheet = GamePicture("sprites.png");
  // Loaded once; the sheet has ten 32-pixel sprites a row, so n = 23 is cut at (96, 64).
  return Cut(sheet, 32 * (n % 10), 32 * (n / 10));
}

bool TitleShown(Harness& h) {
  static const Image title = GamePicture("title.png");
  FScreen& f = h.w().screen();
  for (auto& button : f.Buttons)
    if (!button->visible()) return false;
  // A sparse sample is enough to tell the title from the frame's black playfield. The line
  // under the buttons is the menu's own.
  const Image& shown = f.Screen.shown();
  const Rect last_button = f.Buttons.back()->bounds();
  // The title is drawn at (32, 32), so this height covers the surface from there down to the last
  // button's bottom edge; every 7th row and every 5th column is compared.
  const int sampled_height = last_button.y + last_button.h - 32;
  for (int y = 0; y < sampled_height; y += 7)
    for (int x = 0; x < title.width(); x += 5)
      if (shown.At(32 + x, 32 + y) != title.At(x, y)) return false;
  return true;
}

bool ReachTitle(Harness& h) {
  if (!h.RunUntil([&] { return TitleShown(h); }, 5'000)) return false;
  // A second look 50 ms later makes sure the title stays, rather than being a single passing
  // frame.
  h.RunFor(50);
  return TitleShown(h);
}

void PressOnSurface(Harness& h, int hold_ms) {
  h.MouseDown(300, 100);
  h.MouseUp(300, 100, hold_ms);
}

void EnterPassword(Harness& h, const std::string& text) {
  h.Click(*h.w().screen().Buttons[1]);
  h.RunUntil([&] { return h.w().focus() == &h.w().screen().TB_Password; }, 1'000);
  h.Type(text);
  // Return follows the last character: for 8 letters that one goes at 35 ms, Return down at 50 ms
  // and up at 70 ms.
  h.KeyDown(Key::Return, 5 * static_cast<int>(text.size()) + 10);
  h.KeyUp(Key::Return, 5 * static_cast<int>(text.size()) + 30);
}

bool Playing(Harness& h, int level) {
  // Waits up to 20 s of virtual time for the level number to show and the menu to go.
  return h.RunUntil(
      [&] {
        return h.s().Level == level && h.w().screen().levelanzeige.visible() &&
               !h.w().screen().Buttons[0]->visible();
      },
      20'000);
}
