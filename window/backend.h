// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window needs from the system: a clock, input, a place to show frames. One
// implementation drives a real SDL window, the other a virtual clock and scripted input.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "window/image.h"

// The main window's client area: the 640 x 480 surface and a black column and row beyond it.
inline constexpr int kClientWidth = 641;
inline constexpr int kClientHeight = 481;

enum class WindowId { Main, Help };

struct PlatformEvent {
  enum class Type {
    KeyDown,  // key: the game's key code; repeats arrive as further KeyDowns
    KeyUp,
    Char,       // ch: a typed character, for the text box
    MouseDown,  // x, y: logical pixels of the window
    RightMouseDown,  // the same with the right button, on the main window; a press as any other
                     // but where a control asks for right presses
    MouseUp,
    MouseMove,
    Wheel,      // y: steps, positive up
    Exposed,    // the desktop uncovered the window
    Resized,    // includes minimize and restore
    Close,      // the desktop asks the window to close
    FocusLost,  // the window no longer has the keyboard
    Dropped,    // text: the path of a file dropped on the window
    Pasted,     // text: the clipboard's whole text, on Ctrl+V
    PadDown,    // key: a game controller's button (PadButton), or the stick leaning that way
    PadUp,
  };
  Type type = Type::Exposed;
  WindowId window = WindowId::Main;
  int key = 0;
  char ch = 0;
  int x = 0, y = 0;
  std::string text;
};

inline PlatformEvent MakeEvent(PlatformEvent::Type type, int key = 0, int x = 0, int y = 0,
                               WindowId window = WindowId::Main) {
  PlatformEvent e;
  e.type = type;
  e.window = window;
  e.key = key;
  e.x = x;
  e.y = y;
  return e;
}

// A dropped file's path or a pasted text, for the main window.
inline PlatformEvent MakeTextEvent(PlatformEvent::Type type, std::string text) {
  PlatformEvent e = MakeEvent(type);
  e.text = std::move(text);
  return e;
}

class Backend {
 public:
  virtual ~Backend() = default;

  virtual int64_t NowMicros() = 0;
  virtual void SleepUntil(int64_t micros) = 0;
  virtual bool PollEvent(PlatformEvent& event) = 0;
  // Blocks until an event is pending or the clock reaches `micros`.
  virtual void WaitForEvent(int64_t micros) = 0;

  // Whether composed frames are wanted at all; the headless backend composes only on request.
  virtual bool WantsFrames() const = 0;
  // A 641 x 481 logical frame, of which only `changed` differs from the one presented before.
  virtual void Present(const Image& frame, const Rect& changed) = 0;
  virtual int64_t RefreshMicros() const = 0;

  virtual int ScreenWidth() const = 0;
  // The whole number by which the main window's frame is scaled up on the screen now.
  virtual int FrameScale() const = 0;
  virtual void ShowWindow(bool maximized) = 0;
  virtual void Minimize() = 0;
  // The main window's title, as the desktop shows it.
  virtual void SetTitle(const std::string& title) = 0;
  // Puts the text on the desktop's clipboard, for other programs to paste.
  virtual void SetClipboard(const std::string& text) = 0;

  // The second window of the help viewer: shown with this picture, or closed with nullptr
  // (which gives the keyboard back to the main window). The window keeps the size the
  // player gives it; a Resized event for it carries that size in x and y.
  virtual void PresentHelp(const Image* page) = 0;

  // Long work (the solver's) runs on a worker thread; where this gives a time, it runs on the
  // game's thread at once instead and its result is handed over that much later on the clock.
  virtual std::optional<int64_t> InlineWorkMicros() const { return std::nullopt; }
  // Ends a WaitForEvent under way, or the next one, as an event would; callable from any
  // thread (the worker's, when its answer is ready).
  virtual void Wake() {}
};
