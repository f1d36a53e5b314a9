// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sdl_keys.h"

#include <SDL_keycode.h>

#include "window/keys.h"

// Turns an SDL keycode and modifier mask into the game's key code, or 0 for a key it does not map,
// checking chords first, then the letter, digit, function and keypad runs, then single keys.
int GameKeyCode(int32_t sdl_keycode, uint16_t sdl_modifiers) {
  const SDL_Keycode k = sdl_keycode;
  // A Ctrl chord that is not listed here falls through, so Ctrl+A still gives 'A'.
  if (sdl_modifiers & KMOD_CTRL) {
    if (k == SDLK_z) return (sdl_modifiers & KMOD_SHIFT) ? Key::Redo : Key::Undo;
    if (k == SDLK_y) return Key::Redo;
    if (k == SDLK_s) return Key::Save;
    if (k == SDLK_c) return Key::Copy;
  }
  // This is checked before the letter run, so Shift+B never yields 'B'.
  if (k == SDLK_b && (sdl_modifiers & KMOD_SHIFT)) return Key::ToBookmark;
  // SDL's letter keycodes are lowercase; the game gets the uppercase letter, e.g. SDLK_c gives
  // 'C'.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return Key::F1 + (k - SDLK_F1);
  // The keypad digits 1 to 9 map by offset, e.g. SDLK_KP_5 gives Key::Keypad0 + 5; SDL puts keypad
  // 0 after 9, so it gets its own case below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return Key::Keypad0 + 1 + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    case SDLK_PAUSE: return Key::Pause;
    case SDLK_CAPSLOCK: return Key::CapsLock;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_END: return Key::End;
    case SDLK_HOME: return Key::Home;
    case SDLK_LEFT: return Key::Left;
    case SDLK_UP: return Key::Up;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_DOWN: return Key::Down;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_KP_0: return Key::Keypad0;
    case SDLK_KP_MULTIPLY: return Key::KeypadMultiply;
    case SDLK_KP_PLUS: return Key::KeypadPlus;
    case SDLK_KP_MINUS: return Key::KeypadMinus;
    case SDLK_KP_PERIOD: return Key::KeypadPeriod;
    case SDLK_KP_DIVIDE: return Key::KeypadDivide;
    default: return 0;
  }
}
