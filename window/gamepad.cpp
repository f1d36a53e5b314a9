// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/gamepad.h"

#include "window/keys.h"

// Each pad button gives one key; a value outside the enum gives 0.
int KeyOfPadButton(PadButton button) {
  switch (button) {
    case PadButton::Up: return Key::Up;
    case PadButton::Down: return Key::Down;
    case PadButton::Left: return Key::Left;
    case PadButton::Right: return Key::Right;
    case PadButton::A: return Key::Return;
    case PadButton::B: return Key::Escape;
    case PadButton::X: return Key::Insert;
    case PadButton::Y: return Key::H;
    case PadButton::Start: return Key::F12;
  }
  return 0;
}

// Only the type and key change, so the window, position and other fields carry over; for pad
// events, `key` holds the PadButton's value.
PlatformEvent AsKeyEvent(const PlatformEvent& event) {
  using T = PlatformEvent::Type;
  if (event.type != T::PadDown && event.type != T::PadUp) return event;
  PlatformEvent key = event;
  key.type = event.type == T::PadDown ? T::KeyDown : T::KeyUp;
  key.key = KeyOfPadButton(static_cast<PadButton>(event.key));
  return key;
}
