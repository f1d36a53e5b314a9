// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/main_window.h"

#include "core/mouse_moves.h"
#include "core/play_aids.h"
#include "screens/screens.h"

namespace {

constexpr int16_t kIdleTimeout = 6;  // seconds without using the speed controls until they go
// Past the timeout the idle count cycles through these seconds, so it never overflows and never
// meets the timeout again until the next reset.
constexpr int16_t kIdleCycleStart = 100;
constexpr int16_t kIdleCycleEnd = 1000;
// WaitTick only asks whether the count is 1; it is kept from growing without bound.
constexpr int16_t kTickCountEnd = 100;
constexpr int16_t kTickCountBack = 90;

}  // namespace

void Screen_KeyDown(Game& g, int key) {
  if (key >= 0 && key < Key::kCount) {
    const auto k = static_cast<size_t>(key);
    // A key-down of an arrow still down is the keyboard repeating it: holding walks on by
    // itself. Other keys repeat as further presses, so a held Return goes on undoing.
    const bool repeat = g.s.KeyState[k] == 1;
    if (!repeat) g.s.KeyPressedAt[k] = g.w.clock();
    g.s.KeyState[k] = 1;
    // BUGFIX: presses typed faster than the figure walks were merged or taken in a fixed order
    // of directions; each press now waits in the queue and is played in the order typed.
    if (!(repeat && IsArrowKey(key)))
      g.s.Commands.Push({Command::Kind::Key, key, 0, 0, g.w.clock()});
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
  if (s.IdleSeconds == kIdleCycleEnd) s.IdleSeconds = kIdleCycleStart;
}

void Timer2_Timer(Game& g) {
  Start& s = g.s;
  s.TickCount = static_cast<int16_t>(s.TickCount + 1);
  if (s.TickCount >= kTickCountEnd) s.TickCount = kTickCountBack;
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
  f.on_text_pasted = [&g](const std::string& text) {
    g.s.Commands.Push({Command::Kind::Paste, 0, 0, 0, g.w.clock(), 0, text});
  };
  f.Screen.on_mouse_down = [&g] { g.s.ClickFlag = 1; };
  f.Screen.on_mouse_up = [&g] { g.s.ClickFlag = 0; };
  // The figure and the gem being pushed lie over the field: a press on them is one on it.
  const auto pressed_at = [&g](int x, int y) {
    const Rect field = g.w.screen().Screen.bounds();
    StopMouseWalk(g);  // a new press ends the walk at once; what it asks waits its turn
    g.s.Commands.Push({Command::Kind::FieldPress, 0, x - field.x, y - field.y, g.w.clock()});
  };
  f.Screen.on_press_at = pressed_at;
  for (auto& sprite : f.Sprite) sprite->on_press_at = pressed_at;
  f.LA_Note.on_press_at = pressed_at;
  f.Timer1.on_tick = [&g] { Timer1_Timer(g); };
  f.Timer2.on_tick = [&g] { Timer2_Timer(g); };
}
