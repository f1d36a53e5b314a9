// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string>
#include <vector>

#include "graphics/tiles.h"
#include "screens/screens.h"

namespace {

constexpr Rgb kDarkGreen{0, 10, 0};

// The level, moves and best-moves labels would show over the page, so they are hidden while it
// shows and made visible again on every way out.
void SetNumberLabelsVisible(Game& g, bool visible) {
  FScreen& f = g.w.screen();
  for (Label* l : {&f.levelanzeige, &f.movesanzeige, &f.BMoves}) g.w.SetVisible(*l, visible);
}

// Prints one line of a page and waits a tick; tells whether Return ended the screen.
bool PrintLine(Game& g, int x, const std::string& line) {
  Window& w = g.w;
  w.SetPen(x, w.screen().pen_y);
  w.Print(line);
  w.Refresh(w.screen().Screen);
  w.SetFocus(&w.screen().Screen);
  WaitTick(g);
  // Return is taken after each line rather than once per page, so it ends the screen even while a
  // page is still being printed.
  return TakePressOf(g.s, Key::Return);
}

}  // namespace

void RecordScreen(Game& g, const std::vector<std::string>& added) {
  static const std::array<std::string, 6> kPage = {"            Well done ...",
                                                   "     You have established",
                                                   "         a new bestmoves-",
                                                   "             record ! ! !",
                                                   "",
                                                   "Press [return] to continue..."};
  std::vector<std::string> page(kPage.begin(), kPage.end());
  page.insert(page.end(), added.begin(), added.end());
  Window& w = g.w;
  ClearField(w, kDarkGreen);
  SetNumberLabelsVisible(g, false);
  const int red = 10;
  int green = 0, blue = 0;
  w.SetPen(110, 100);
  int phase = 0;
  // Each round of `phase` prints the page three times, each time from y 100 over the last. In
  // phase 1 blue steps through 85, 170 and 255 with green at 0. In phase 2 green steps the same
  // way with blue at 0. Red stays at 10 throughout.
  while (!TakePressOf(g.s, Key::Return)) {
    ++phase;
    for (int i = 1; i <= 3; ++i) {
      w.SetPen(w.screen().pen_x, 100);
      if (phase == 1) {
        blue = 85 * i;
        green = 0;
      } else if (phase == 2) {
        green = 85 * i;
        blue = 0;
      }
      for (const std::string& line : page) {
        w.SetTextColour(
            {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)});
        if (PrintLine(g, 110, line)) {
          SetNumberLabelsVisible(g, true);
          return;
        }
      }
    }
    // After the green round the count starts over, so the next round is blue again.
    if (phase == 2) phase = 0;
  }
  SetNumberLabelsVisible(g, true);
}

void LevelDoneScreen(Game& g) {
  Window& w = g.w;
  const int level = g.s.Level;
  // Presses made before this screen are dropped, so a Return from play does not end the page
  // before it is seen.
  ForgetKeys(g.s, false);
  // After the last level there is no next password: the screen shows nothing.
  if (level + 1 >= static_cast<int>(g.s.Passwords.size())) return;
  const std::string next = std::to_string(level + 1);
  const std::array<std::string, 7> page = {
      "You have managed Level " + std::to_string(level) + ".",
      "    Now entering Level " + next + ".",
      "",
      "Your Password for Level " + next + " is",
      "         >>" + g.s.Passwords[static_cast<size_t>(level + 1)] + "<<",
      "",
      "Press [return] to continue..."};
  ClearField(w, kDarkGreen);
  SetNumberLabelsVisible(g, false);
  int phase = 0;
  while (!TakePressOf(g.s, Key::Return)) {
    ++phase;
    uint8_t shade = 150;
    if (phase == 2) {
      shade = 200;
      phase = 0;
    }
    w.PumpEvents();
    w.SetPen(w.screen().pen_x, 80);
    for (size_t j = 0; j < page.size(); ++j) {
      w.SetTextColour(j == 4 ? Rgb{shade, 0, 0} : Rgb{0, shade, 0});
      if (PrintLine(g, 110, page[j])) {
        SetNumberLabelsVisible(g, true);
        return;
      }
    }
  }
  SetNumberLabelsVisible(g, true);
}
