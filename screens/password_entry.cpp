// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/password_entry.h"

#include <cctype>
#include <string>

#include "core/level.h"
#include "core/playfield.h"
#include "screens/screens.h"
#include "screens/title_handlers.h"
#include "startup/chooser_files.h"
#include "window/fatal_error.h"

namespace {

constexpr Rgb kBlack{0, 0, 0};

}  // namespace

void ConnectPasswordHandlers(Game& g) {
  FScreen& f = g.w.screen();
  f.TB_Password.on_key_press = [&g](char& ch) {
    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (ch == '\r') g.s.PasswordDone = 1;
  };
  f.CB_Password.on_click = [&g] { g.s.PasswordDone = 1; };
}

void PasswordEntry(Game& g) {
  Start& s = g.s;
  Window& w = g.w;
  FScreen& f = w.screen();

  // The bottom rows of the playfield keep what the title put there.
  w.FillBox(kGridLeft, kGridTop, kFieldRight, kGridBottom, kBlack);
  w.SetFocus(&f.TB_Password);
  for (auto& button : f.Buttons) w.Hide(*button);
  s.PasswordDone = 0;
  s.Level = 0;
  w.SetText(f.TB_Password, "");
  while (s.PasswordDone != 1) w.WaitForInput();

  const std::string typed = f.TB_Password.text();
  for (int n = 2; n <= kLevelCount; ++n) {
    if (typed == s.Passwords[static_cast<size_t>(n)]) {
      // The floor tile the level before would have had, had every level been played.
      s.Level = static_cast<uint8_t>(n - 1);
      s.FloorTile = static_cast<uint8_t>(FloorTileOfLevel(s.Level));
    }
  }
  if (typed == FinaleCode) s.Level = kFinaleLevel;
  if (s.Level != 0 && s.Level != kFinaleLevel) {
    // The chooser opens the level from now on. The password works even where it cannot be kept.
    try {
      RememberEnteredPassword(s, s.Level + 1);
    } catch (const FatalFileError&) {
    }
  }

  if (s.Level == 0) {
    w.Show(f.LA_Wrong);
    s.SecondCount = 0;
    while (s.SecondCount != 3) w.WaitForInput();
    s.MenuChoice = MenuCode::BackFromGame;
    s.ClickFlag = 0;
    w.UnloadAndShowAgain();
  }

  w.Hide(f.LA_Password);
  w.Hide(f.TB_Password);
  w.Hide(f.CB_Password);
  w.Hide(f.Strich);
  if (s.Level == kFinaleLevel) {
    w.FillBox(kGridLeft, kGridTop, kGridRight, kGridBottom, kBlack);
    Finale(g);
  }
}
