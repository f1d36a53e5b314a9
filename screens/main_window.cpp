// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/main_window.h"

#include "core/mouse_moves.h"
#include "core/play_aids.h"
#include "screens/screens.h"

namespace {

constexpr int16_t kIdleTimeout = 6;  // seconds without using the speed controls until they go

}  // namespace

void Screen_KeyDown(Game& g, int key) {
  if (key >= 0 && key < Key::kCount) {
    const auto k = static_cast<size_t>(key);
    // BUGFIX: a key pressed and released between two looks of the loop was never seen; the
    // press is kept until its reader takes it. A key-down of a key still down is the keyboard
    // repeating it, not a new press.
    if (g.s.KeyState[k] == 0) {
      g.s.KeyPressed[k] = 1;
      g.s.KeyPressedAt[k] = g.w.clock();
    }
    g.s.KeyState[k] = 1;
  }
  StopMouseWalk(g);
  if (key != Key::H) StopThinking(g);  // H again, or held, only goes on waiting
}

void Screen_KeyUp(Game& g, int key) {
  if (key >= 0 && key < Key::kCount) g.s.KeyState[static_cast<size_t>(key)] = 0;
}

void Timer1_Timer(Game& g) {
  Start& s = g.s;
  s.IdleSeconds = static_cast<int16_t>(s.IdleSeconds + 1);
  s.SecondCount = static_cast<int16_t>(s.SecondCount + 1);
  if (s.IdleSeconds == kIdleTimeout) HideSpeedControls(g);
  // Cycling through 100..999 never meets the timeout again until the next reset.
  if (s.IdleSeconds == 1000) s.IdleSeconds = 100;
}

void Timer2_Timer(Game& g) {
  Start& s = g.s;
  s.TickCount = static_cast<int16_t>(s.TickCount + 1);
  if (s.TickCount >= 100) s.TickCount = 90;
}

void ConnectMainWindowHandlers(Game& g) {
  FScreen& f = g.w.screen();
  f.Screen.on_key_down = [&g](int key) { Screen_KeyDown(g, key); };
  // BUGFIX: a key released while the keyboard was elsewhere (a message box, the help window,
  // the password box) or while the window had lost it stayed held, and the figure walked on by
  // itself; a key that goes up anywhere is up for the game.
  f.on_key_released = [&g](int key) { Screen_KeyUp(g, key); };
  f.on_keyboard_lost = [&g] { g.s.KeyState.fill(0); };
  f.on_file_dropped = [&g](const std::string& path) { g.s.DroppedFile = path; };
  f.on_text_pasted = [&g](const std::string& text) { g.s.PastedText = text; };
  f.Screen.on_mouse_down = [&g] { g.s.ClickFlag = 1; };
  f.Screen.on_mouse_up = [&g] { g.s.ClickFlag = 0; };
  // The figure and the gem being pushed lie over the field: a press on them is one on it.
  const auto pressed_at = [&g](int x, int y) {
    const Rect field = g.w.screen().Screen.bounds();
    FieldPressed(g, x - field.x, y - field.y);
  };
  f.Screen.on_press_at = pressed_at;
  for (auto& sprite : f.Sprite) sprite->on_press_at = pressed_at;
  f.LA_Note.on_press_at = pressed_at;
  f.Timer1.on_tick = [&g] { Timer1_Timer(g); };
  f.Timer2.on_tick = [&g] { Timer2_Timer(g); };
}
