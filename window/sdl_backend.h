// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real window: an SDL window on the desktop, the monotonic clock, and frames presented
// through the window surface, scaled up by a whole number on large screens.

#include <array>
#include <deque>
#include <filesystem>
#include <vector>

#include "window/backend.h"
#include "window/gamepad.h"
#include "window/quit_signals.h"

struct SDL_Window;
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
struct _SDL_GameController;  // SDL's own name for its game controller

// Where the 641 x 481 logical frame lies in a window surface: its scale and top-left corner.
struct FrameLayout {
  int scale = 1;
  int x = 0, y = 0;

  // The largest whole-number scale that fits the surface, at least 1, centred; a surface
  // smaller than the frame (maximized on a 640 pixel screen) shows its top-left part.
  static FrameLayout ForSurface(int width, int height);
  // The logical pixel under a window position, rounding towards the frame's top-left.
  void ToLogical(int window_x, int window_y, int& x_out, int& y_out) const;
  friend bool operator==(const FrameLayout&, const FrameLayout&) = default;
};

// The scale at which the window opens on a screen with this much usable room: the largest
// whole number that leaves a margin, at least 1.
int WindowScaleFor(int usable_width, int usable_height);

// Where the help window opens: beside the game where the screen has room, else centred over
// it; never larger than the usable screen.
Rect HelpWindowPlace(const Rect& game, const Rect& usable, int width, int height);

class SdlBackend : public Backend {
 public:
  // Starts SDL's video and creates the main window, hidden until ShowWindow. Throws
  // std::runtime_error when there is no display to open it on.
  explicit SdlBackend(std::filesystem::path assets_dir);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  int64_t NowMicros() override;
  void SleepUntil(int64_t micros) override;
  bool PollEvent(PlatformEvent& event) override;
  void WaitForEvent(int64_t micros) override;
  bool WantsFrames() const override { return true; }
  void Present(const Image& frame, const Rect& changed) override;
  int64_t RefreshMicros() const override { return refresh_micros_; }
  int ScreenWidth() const override { return screen_width_; }
  int FrameScale() const override { return layout_.scale; }
  void ShowWindow(bool maximized) override;
  void Minimize() override;
  void PresentHelp(const Image* page) override;
  void Wake() override;
  void CopyText(const std::string& text) override;

  int scale() const { return window_scale_; }
  // Whether SDL has taken in that this window has the keyboard focus; until then it sends
  // keys to the window it last knew, and drops a press that comes with the focus.
  bool HasFocus(WindowId window) const;

 private:
  void Translate(const SDL_Event& e);
  void TranslateWindowEvent(const SDL_WindowEvent& e, WindowId w);
  void TranslateKey(const SDL_KeyboardEvent& e, WindowId w);
  void TranslatePad(const SDL_Event& e);
  static PadButton StickButton(size_t axis, int lean);
  void PushMouse(PlatformEvent::Type type, WindowId w, int wx, int wy);  // from window pixels
  void PushClipboard(WindowId window);  // its printable characters, typed
  void Push(PlatformEvent::Type type, WindowId window, int key = 0, char ch = 0, int x = 0,
            int y = 0);
  bool WindowOf(unsigned window_id, WindowId& out) const;
  void ShowPage(const Image& page);
  bool EventsMayBeWaiting();
  void TakeQuitSignal();  // a signal that asks the program to end, as the desktop's close

  std::filesystem::path assets_dir_;
  SDL_Window* window_ = nullptr;
  SDL_Window* help_ = nullptr;
  unsigned window_id_ = 0, help_id_ = 0;
  Image help_page_;  // drawn again when the desktop uncovers the help window
  FrameLayout layout_;
  bool redraw_all_ = true;  // after an expose or a resize the window needs the whole frame
  std::deque<PlatformEvent> pending_;       // one SDL event may become several
  void* display_ = nullptr;                 // the X11 connection, where SDL runs on X11
  int wake_fd_ = -1;                        // Wake's signal to a wait on that connection
  QuitSignals quit_signals_;                // blocked before SDL_Init starts any thread
  int64_t last_sdl_look_ = 0;               // when SDL last looked for events itself
  bool quiet_after_wait_ = false;           // the last wait ended with nothing from the display
  std::vector<_SDL_GameController*> pads_;  // open, in the order plugged in
  std::array<int, 2> stick_{};              // the left stick's lean on x and y: -1, 0 or 1
  int screen_width_ = 0;
  int window_scale_ = 1;
  int64_t refresh_micros_ = 16'667;
};
