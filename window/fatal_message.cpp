// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fatal_message.h"

#include "window/f_screen.h"
#include "window/fatal_error.h"
#include "window/message_box.h"

// Runs its own loop: each pass draws the box on a fresh frame, presents it, and returns once the
// box has an answer. Otherwise it waits up to one second for input and hands the main window's
// keys and mouse events to the box.
void ShowFatalMessage(Backend& backend, const std::string& message) {
  const Fonts fonts;
  MessageBoxState box(message, "Korvalith", MessageIcon::Error, MessageButtons::Ok, fonts.numbers,
                      fonts.options_box);
  Image frame(kClientWidth, kClientHeight);
  try {
    // Showing the window may fail when its own pictures are missing; that error is swallowed so
    // the message can still be drawn.
    backend.ShowWindow(false);
  } catch (const FatalFileError&) {  // its icon may be among the missing pictures
  }
  using T = PlatformEvent::Type;
  for (;;) {
    FillCorners(frame, 0, 0, kClientWidth - 1, kClientHeight - 1, {});
    box.Compose(frame);
    backend.Present(frame, frame.bounds());
    if (box.answer() != MessageAnswer::None) return;
    backend.WaitForEvent(backend.NowMicros() + 1'000'000);
    PlatformEvent e;
    while (backend.PollEvent(e)) {
      // Events for any other window are dropped, so only the main window can answer the box.
      if (e.window != WindowId::Main) continue;
      if (e.type == T::Close) return;
      if (e.type == T::KeyDown) box.Key(e.key);
      // A right press also counts as a press.
      if (e.type == T::MouseDown || e.type == T::RightMouseDown) box.Press(e.x, e.y);
      if (e.type == T::MouseUp) box.Release(e.x, e.y);
    }
  }
}
