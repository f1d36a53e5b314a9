// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstddef>
#include <optional>

#include "core/playfield.h"
#include "screens/screens.h"
#include "screens/title_handlers.h"

namespace {

constexpr Rgb kChooserHintColour{140, 160, 220};  // the blue of the title's lines, dimmed
constexpr Rgb kTitleBlack{0, 0, 0};

// The highlight moves only when the pointer reaches another button; it never goes away by itself.
void HoverButton(Game& g, int index) {
  FScreen& f = g.w.screen();
  if (index != g.s.HotButton) {
    for (size_t k = 0; k < kMenuButtons; ++k)
      g.w.SetPicture(*f.Buttons[k], f.Buttons_f[k]->stored());
    const auto i = static_cast<size_t>(index);
    g.w.SetPicture(*f.Buttons[i], f.Buttons_t[i]->stored());
  }
  g.s.HotButton = static_cast<uint8_t>(index);
}

// The picture is gone again once drawn: the surface holds it while the title shows.
void DrawTitlePicture(Window& w, FScreen& f) {
  const Image title = w.ReadTitlePicture();
  BitBlt(f.Screen.stored(), kGridLeft, kGridTop, title.width(), title.height(), title, 0, 0,
         RasterOp::Copy);
}

// Below the buttons, inside the field, so a new player finds the chooser without the manual.
Rect DrawChooserHint(Window& w, const PictureBox& last_button) {
  constexpr const char* kChooserHint = "L  choose a level";
  const Font& font = w.fonts().options_box;
  const Rect below = last_button.bounds();
  const int width = font.TextWidth(kChooserHint);
  const Rect area{below.x + (below.w - width) / 2, below.y + below.h + 2, width + 2,
                  font.LineHeight()};
  font.Draw(w.screen().Screen.stored(area), area.x, area.y, kChooserHint, kChooserHintColour);
  return area;
}

// Down and Up move the light over the buttons, wrapping, the first press of a visit to START
// GAME; after that Return chooses the lit button as a click does.
void MenuKey(Game& g, int key, bool& lit_by_keys) {
  Start& s = g.s;
  if (key == Key::Down || key == Key::Up) {
    const int buttons = static_cast<int>(kMenuButtons);
    const int step = key == Key::Down ? 1 : buttons - 1;  // Up: one back, wrapping
    HoverButton(g, lit_by_keys ? (s.HotButton + step) % buttons : MenuCode::StartGame);
    lit_by_keys = true;
  }
  if (key != Key::Return || !lit_by_keys) return;
  s.ClickFlag = 1;
  s.MenuChoice = s.HotButton;
}

}  // namespace

void ConnectMenuHandlers(Game& g) {
  FScreen& f = g.w.screen();
  for (int i = 0; i < 4; ++i) {
    PictureBox& button = *f.Buttons[static_cast<size_t>(i)];
    button.on_click = [&g, i] {
      g.s.Commands.Push({Command::Kind::MenuButton, 0, 0, 0, g.w.clock(), i});
    };
    button.on_mouse_move = [&g, i] { HoverButton(g, i); };
  }
}

void TitleMenu(Game& g) {
  Start& s = g.s;
  Window& w = g.w;
  FScreen& f = w.screen();

  DrawTitlePicture(w, f);
  const Rect hint = DrawChooserHint(w, *f.Buttons[MenuCode::QuitGame]);
  for (auto& button : f.Buttons) {
    w.Show(*button);
    w.Enable(*button, true);
  }
  w.Refresh(f.Screen);
  w.SetFocus(nullptr);
  s.ClickFlag = 0;
  // BUGFIX: the first key of the visit came while the window itself had the keyboard and was
  // lost; the surface takes it before the first wait. Presses from before the title are past.
  w.SetFocus(&f.Screen);
  ForgetKeys(s, false);
  bool lit_by_keys = false;

  // A press on the surface counts as START GAME, unless help was shown during this visit.
  while (!(s.ClickFlag == 1 && s.MenuChoice != MenuCode::HelpShown)) {
    // One press at a time, in the order typed; what follows L waits for the chooser.
    if (s.Commands.empty()) w.WaitForInput();
    const std::optional<Command> command = s.Commands.Take();
    const int key = command && command->kind == Command::Kind::Key ? command->key : 0;
    if (command && command->kind == Command::Kind::MenuButton) {
      s.ClickFlag = 1;
      s.MenuChoice = static_cast<uint8_t>(command->button);
    }
    if (key == Key::L || !s.DroppedFile.empty()) {
      s.MenuChoice = MenuCode::ChooseLevel;
      break;
    }
    if (w.focus() != &f.Screen) w.SetFocus(&f.Screen);
    if (key == Key::F1)
      w.MessageBox("The Speed-Setting is only available after starting the game.", "Speed-Setting",
                   MessageIcon::Information, MessageButtons::Ok);
    MenuKey(g, key, lit_by_keys);
    if (s.MenuChoice == MenuCode::ShowHelp) {
      w.ShowHelp("korvalithhelp.hlp", kHelpContents, 0);
      s.MenuChoice = MenuCode::HelpShown;
    }
  }

  // The line goes with the buttons, back to the title picture's black there.
  w.FillBox(hint.x, hint.y, hint.x + hint.w - 1, hint.y + hint.h - 1, kTitleBlack);

  if (s.MenuChoice == MenuCode::QuitGame) {
    w.UnloadBitmaps();
    s.ClickFlag = 0;
    s.MenuChoice = MenuCode::StartGame;
    const MessageAnswer answer = w.MessageBox("Do you really want to quit?", "Quit Game...",
                                              MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
      s.MenuAgain = 1;
      return;
    }
    w.End();
  }

  if (s.MenuChoice == MenuCode::EnterPassword) {
    w.Show(f.LA_Password);
    w.Show(f.TB_Password);
    w.Show(f.CB_Password);
    w.Show(f.Strich);
    PasswordEntry(g);
  }

  for (size_t k = 0; k < kMenuButtons; ++k) {
    w.Hide(*f.Buttons[k]);
    w.Enable(*f.Buttons[k], false);
    w.Enable(*f.Buttons_f[k], false);
    w.Enable(*f.Buttons_t[k], false);
  }
}
