// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "window/fatal_error.h"
#include "window/help_viewer.h"
#include "window/sdl_keys.h"
#include "window/x11_connection.h"

namespace {

constexpr int kScreenMargin = 32;  // room left around a scaled-up window
// SDL does its own upkeep when it looks for events (the screen saver is kept away); it gets to
// look at least this often even when the display has sent nothing. A signal to end is looked
// for as often.
constexpr int64_t kSdlUpkeepMicros = 100'000;
constexpr int64_t kPadLookMillis =
    8;  // how soon a plugged-in pad's press is seen by a waiting game

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Writes the frame's `area`, scaled, into 32-bit pixels with 8-bit channels at the format's
// shifts. With `unchanged_too` false, rows that already hold the same pixels are left alone;
// returns the band of frame rows that were written.
Rect ScaleInto32(const Image& frame, const Rect& area, const FrameLayout& at, uint8_t* pixels,
                 int pitch, int width, int height, const SDL_PixelFormat& f, bool unchanged_too) {
  const int s = at.scale;
  const int left = at.x + area.x * s;
  const int x0 = std::max(0, left), x1 = std::min(width, left + area.w * s);
  if (x1 <= x0) return {};
  const size_t bytes = static_cast<size_t>(x1 - x0) * 4;
  std::vector<uint32_t> row(static_cast<size_t>(area.w * s));
  // Locals, so the compiler need not reload them after every store into the row.
  const int rs = f.Rshift, gs = f.Gshift, bs = f.Bshift;
  const uint32_t alpha = f.Amask;
  int first = -1, last = -1;
  for (int fy = area.y; fy < area.y + area.h; ++fy) {
    const int top = at.y + fy * s;
    if (top >= height) break;
    if (top + s <= 0) continue;
    const uint8_t* p = frame.Row(fy) + area.x * 3;
    uint32_t* out = row.data();
    for (int fx = 0; fx < area.w; ++fx, p += 3) {
      const uint32_t c =
          (uint32_t{p[0]} << rs) | (uint32_t{p[1]} << gs) | (uint32_t{p[2]} << bs) | alpha;
      for (int k = 0; k < s; ++k) *out++ = c;
    }
    const uint32_t* scaled = row.data() + (x0 - left);
    const int y0 = std::max(0, top), y1 = std::min(height, top + s);
    auto at_row = [&](int y) { return pixels + static_cast<size_t>(y) * pitch + x0 * 4; };
    // The copies of a frame row are written together: the first tells for all of them.
    if (!unchanged_too && std::memcmp(at_row(y0), scaled, bytes) == 0) continue;
    for (int y = y0; y < y1; ++y) std::memcpy(at_row(y), scaled, bytes);
    if (first < 0) first = fy;
    last = fy;
  }
  if (first < 0) return {};
  return {area.x, first, area.w, last - first + 1};
}

bool Is32BitTrueColour(const SDL_PixelFormat& f) {
  return f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0;
}

// The frame's `area`, scaled into a window's surface, and shown where the surface held other
// pixels there; with `whole`, all of the frame and the margins around it.
void Draw(SDL_Window* window, const Image& frame, const FrameLayout& at, Rect area, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  if (whole) {
    area = frame.bounds();
    const bool margins = at.x > 0 || at.y > 0 || at.x + frame.width() * at.scale < surface->w ||
                         at.y + frame.height() * at.scale < surface->h;
    if (margins) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  if (Is32BitTrueColour(*surface->format)) {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    area = ScaleInto32(frame, area, at, static_cast<uint8_t*>(surface->pixels), surface->pitch,
                       surface->w, surface->h, *surface->format, whole);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (area.Empty()) return;
  } else {
    // A display of another depth: scale into 32 bits and let SDL convert.
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!scaled) return;
    SDL_FillRect(scaled, nullptr, 0);
    ScaleInto32(frame, frame.bounds(), at, static_cast<uint8_t*>(scaled->pixels), scaled->pitch,
                scaled->w, scaled->h, *scaled->format, true);
    SDL_BlitSurface(scaled, nullptr, surface, nullptr);
    SDL_FreeSurface(scaled);
    whole = true;
  }
  if (whole) {
    SDL_UpdateWindowSurface(window);
    return;
  }
  const int s = at.scale;
  const int left = std::max(0, at.x + area.x * s), top = std::max(0, at.y + area.y * s);
  const int right = std::min(surface->w, at.x + (area.x + area.w) * s);
  const int bottom = std::min(surface->h, at.y + (area.y + area.h) * s);
  const SDL_Rect shown{left, top, right - left, bottom - top};
  if (shown.w > 0 && shown.h > 0) SDL_UpdateWindowSurfaceRects(window, &shown, 1);
}

}  // namespace

FrameLayout FrameLayout::ForSurface(int width, int height) {
  FrameLayout l;
  l.scale = std::max(1, std::min(width / kClientWidth, height / kClientHeight));
  l.x = std::max(0, (width - kClientWidth * l.scale) / 2);
  l.y = std::max(0, (height - kClientHeight * l.scale) / 2);
  return l;
}

void FrameLayout::ToLogical(int window_x, int window_y, int& x_out, int& y_out) const {
  x_out = FloorDiv(window_x - x, scale);
  y_out = FloorDiv(window_y - y, scale);
}

int WindowScaleFor(int usable_width, int usable_height) {
  return std::max(1, std::min((usable_width - kScreenMargin) / kClientWidth,
                              (usable_height - kScreenMargin) / kClientHeight));
}

SdlBackend::SdlBackend(std::filesystem::path assets_dir) : assets_dir_(std::move(assets_dir)) {
  // Software frames in shared memory: a GL framebuffer costs far more to start and to hold.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Ours, read where the wait can see them: SDL's own handler only set a flag that waited for
  // SDL's next look, which an idle game did not make.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("Could not open a window: ") + SDL_GetError());
  // Where it fails the game is played from the keyboard and the mouse alone.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // Without a display SDL falls back to drawing into memory: the game would run unseen.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_Quit();
    throw std::runtime_error("Could not open a window: no display found");
  }

  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    screen_width_ = mode.w;
    if (mode.refresh_rate > 0) refresh_micros_ = 1'000'000 / mode.refresh_rate;
  }
  SDL_Rect usable{0, 0, mode.w, mode.h};
  SDL_GetDisplayUsableBounds(0, &usable);
  window_scale_ = WindowScaleFor(usable.w, usable.h);

  window_ = SDL_CreateWindow("Korvalith", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kClientWidth * window_scale_, kClientHeight * window_scale_,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (!window_) {
    const std::string why = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("Could not open a window: " + why);
  }
  window_id_ = SDL_GetWindowID(window_);
  layout_ = FrameLayout::ForSurface(kClientWidth * window_scale_, kClientHeight * window_scale_);

  display_ = X11DisplayOf(window_);
  wake_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wake_fd_ < 0) display_ = nullptr;  // SDL's own wait then, which a pushed event ends
}

SdlBackend::~SdlBackend() {
  if (wake_fd_ >= 0) close(wake_fd_);
  if (help_) SDL_DestroyWindow(help_);
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

int64_t SdlBackend::NowMicros() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1'000'000 + t.tv_nsec / 1'000;
}

void SdlBackend::SleepUntil(int64_t micros) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(micros / 1'000'000);
  t.tv_nsec = static_cast<long>(micros % 1'000'000 * 1'000);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

void SdlBackend::Wake() {
  SDL_Event e{};
  e.type = SDL_USEREVENT;                    // Translate passes it over: it only ends the wait
  SDL_PushEvent(&e);                         // one of the few SDL calls safe from any thread
  if (display_) eventfd_write(wake_fd_, 1);  // our own wait does not watch SDL's queue
}

// SDL looks for events with a dozen reads of the display's connection even when there are none;
// one read says whether there is anything to look for. Only on X11: elsewhere SDL always looks.
bool SdlBackend::EventsMayBeWaiting() {
  if (!display_) return true;
  if (std::exchange(quiet_after_wait_, false)) return false;
  const int64_t now = NowMicros();
  if (now - last_sdl_look_ >= kSdlUpkeepMicros) return true;
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
  return X11EventsQueued(display_, false) > 0;
}

void SdlBackend::TakeQuitSignal() {
  if (quit_signals_.Take()) Push(PlatformEvent::Type::Close, WindowId::Main);
}

bool SdlBackend::PollEvent(PlatformEvent& event) {
  if (pending_.empty() && EventsMayBeWaiting()) {
    last_sdl_look_ = NowMicros();
    TakeQuitSignal();
    // BUGFIX: all of SDL's queue at once. Stopping at the first event left the end mark of
    // SDL's round in its queue, and SDL's next look ended at that mark without reading the
    // display: events could wait there until the next input.
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
  }
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

void SdlBackend::WaitForEvent(int64_t micros) {
  if (!pending_.empty()) return;
  const int64_t wait = micros - NowMicros();
  if (wait <= 0) return;
  // Rounded up, so the wait does not end just before the due time and need another.
  const int64_t ms = std::min<int64_t>((wait + 999) / 1000, INT_MAX);
  if (!display_) {
    // Without an event to fill, SDL leaves the waking event in its queue for PollEvent. SDL
    // cannot watch the signals: it waits in slices and they are looked for between.
    const int slice = static_cast<int>(std::min<int64_t>(ms, kSdlUpkeepMicros / 1000));
    SDL_WaitEventTimeout(nullptr, slice);
    TakeQuitSignal();
    return;
  }
  // SDL's wait looks for events several times over before it blocks; this one blocks on the
  // display's connection and the worker's wake at once, and leaves the events to PollEvent.
  // A pad's input does not come over that connection: while one is plugged in, SDL is asked
  // again after a short slice.
  const int64_t waited = pads_.empty() ? ms : std::min<int64_t>(ms, kPadLookMillis);
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  if (X11EventsQueued(display_, true) > 0) return;
  pollfd watched[3] = {{X11ConnectionFd(display_), POLLIN, 0},
                       {wake_fd_, POLLIN, 0},
                       {quit_signals_.fd(), POLLIN, 0}};
  const int ready = poll(watched, 3, static_cast<int>(waited));
  // Woken by the clock alone, the pump that follows at once need not look again.
  quiet_after_wait_ = ready == 0 && pads_.empty();
  eventfd_t woken = 0;
  if (watched[1].revents & POLLIN) eventfd_read(wake_fd_, &woken);
  if (watched[2].revents & POLLIN) TakeQuitSignal();
}

void SdlBackend::Present(const Image& frame, const Rect& changed) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const FrameLayout layout = FrameLayout::ForSurface(w, h);
  // Only the rows that changed go to the X server, unless the window needs all of it again; only
  // what lies inside the window's own account of what changed is looked at.
  const bool whole = redraw_all_ || !(layout == layout_);
  layout_ = layout;
  redraw_all_ = false;
  Draw(window_, frame, layout_, whole ? frame.bounds() : changed.Intersect(frame.bounds()), whole);
}

void SdlBackend::ShowWindow(bool maximized) {
  if (maximized) SDL_MaximizeWindow(window_);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  const std::string icon_path = (assets_dir_ / "window-icon.png").string();
  SDL_Surface* icon = IMG_Load(icon_path.c_str());
  if (!icon)
    throw FatalFileError("Picture " + icon_path + " could not be loaded: " + IMG_GetError());
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void SdlBackend::Minimize() { SDL_MinimizeWindow(window_); }

void SdlBackend::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void SdlBackend::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

Rect HelpWindowPlace(const Rect& game, const Rect& usable, int width, int height) {
  Rect place{0, 0, std::min(width, usable.w), std::min(height, usable.h)};
  const int gap = 8;
  place.y = std::clamp(game.y, usable.y, usable.y + usable.h - place.h);
  if (game.x + game.w + gap + place.w <= usable.x + usable.w) {
    place.x = game.x + game.w + gap;
  } else if (game.x - gap - place.w >= usable.x) {
    place.x = game.x - gap - place.w;
  } else {
    place.x = std::clamp(game.x + (game.w - place.w) / 2, usable.x, usable.x + usable.w - place.w);
    place.y = std::clamp(game.y + (game.h - place.h) / 2, usable.y, usable.y + usable.h - place.h);
  }
  return place;
}

void SdlBackend::PresentHelp(const Image* page) {
  if (!page) {
    if (!help_) return;
    SDL_DestroyWindow(help_);
    help_ = nullptr;
    help_page_ = Image();
    // Without a window manager nobody else hands the keyboard back, or repaints at once.
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
    redraw_all_ = true;
    return;
  }
  if (!help_) {
    Rect game;
    SDL_GetWindowPosition(window_, &game.x, &game.y);
    SDL_GetWindowSize(window_, &game.w, &game.h);
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable);
    const Rect place = HelpWindowPlace(game, {usable.x, usable.y, usable.w, usable.h},
                                       page->width(), page->height());
    help_ = SDL_CreateWindow("Korvalith Help", place.x, place.y, place.w, place.h,
                             SDL_WINDOW_RESIZABLE);
    if (!help_) return;
    help_id_ = SDL_GetWindowID(help_);
    SDL_SetWindowMinimumSize(help_, std::min(place.w, kHelpMinWidth * layout_.scale),
                             std::min(place.h, kHelpMinHeight * layout_.scale));
    // A screen too small for the page: the viewer lays it out again for the room there is.
    if (place.w != page->width() || place.h != page->height())
      Push(PlatformEvent::Type::Resized, WindowId::Help, 0, 0, place.w, place.h);
  }
  help_page_ = *page;
  ShowPage(help_page_);
}

void SdlBackend::ShowPage(const Image& page) {
  Draw(help_, page, FrameLayout{}, page.bounds(), true);
}

bool SdlBackend::HasFocus(WindowId window) const {
  SDL_Window* w = window == WindowId::Help ? help_ : window_;
  return w && SDL_GetKeyboardFocus() == w;
}

bool SdlBackend::WindowOf(unsigned window_id, WindowId& out) const {
  if (help_ && window_id == help_id_) {
    out = WindowId::Help;
    return true;
  }
  // Keys pressed before the desktop gave any window the focus carry no window.
  out = WindowId::Main;
  return window_id == window_id_ || window_id == 0;
}

void SdlBackend::Push(PlatformEvent::Type type, WindowId window, int key, char ch, int x, int y) {
  PlatformEvent p = MakeEvent(type, key, x, y, window);
  p.ch = ch;
  pending_.push_back(p);
}

void SdlBackend::PushClipboard(WindowId window) {
  char* text = SDL_GetClipboardText();  // "" when empty or unavailable
  for (const char* c = text; c && *c; ++c)
    if (*c >= ' ' && *c <= '~') Push(PlatformEvent::Type::Char, window, 0, *c);
  if (text && *text && window == WindowId::Main)
    pending_.push_back(MakeTextEvent(PlatformEvent::Type::Pasted, text));
  SDL_free(text);
}


void SdlBackend::Translate(const SDL_Event& e) {
  using T = PlatformEvent::Type;
  WindowId w = WindowId::Main;
  switch (e.type) {
    case SDL_QUIT: Push(T::Close, WindowId::Main); break;
    case SDL_DROPFILE:
      pending_.push_back(MakeTextEvent(T::Dropped, e.drop.file));
      SDL_free(e.drop.file);
      break;
    case SDL_WINDOWEVENT:
      if (WindowOf(e.window.windowID, w)) TranslateWindowEvent(e.window, w);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (WindowOf(e.key.windowID, w)) TranslateKey(e.key, w);
      break;
    case SDL_TEXTINPUT:
      if (!WindowOf(e.text.windowID, w)) break;
      for (const char* c = e.text.text; *c; ++c)
        if (*c >= ' ' && *c <= '~') Push(T::Char, w, 0, *c);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (WindowOf(e.button.windowID, w)) {
        const bool right = e.button.button == SDL_BUTTON_RIGHT && w == WindowId::Main;
        const T down = right ? T::RightMouseDown : T::MouseDown;
        PushMouse(e.type == SDL_MOUSEBUTTONDOWN ? down : T::MouseUp, w, e.button.x, e.button.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (WindowOf(e.motion.windowID, w)) PushMouse(T::MouseMove, w, e.motion.x, e.motion.y);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: TranslatePad(e); break;
    case SDL_MOUSEWHEEL:
      if (!WindowOf(e.wheel.windowID, w)) break;
      Push(T::Wheel, w, 0, 0, 0,
           e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      break;
    default: break;
  }
}

namespace {

std::optional<PadButton> PadButtonOf(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    default: return std::nullopt;
  }
}

// The stick leans one way once past the first mark and is upright again only below the second,
// so a stick held near the mark does not chatter.
constexpr int kStickLean = 16'000;
constexpr int kStickUpright = 8'000;

int StickLean(int value, int was) {
  if (value >= kStickLean || (was > 0 && value >= kStickUpright)) return 1;
  if (value <= -kStickLean || (was < 0 && value <= -kStickUpright)) return -1;
  return 0;
}

}  // namespace

void SdlBackend::TranslatePad(const SDL_Event& e) {
  using T = PlatformEvent::Type;
  const auto push = [this](T type, PadButton b) {
    Push(type, WindowId::Main, static_cast<int>(b));
  };
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which);
      const auto at = std::find(pads_.begin(), pads_.end(), pad);
      if (at == pads_.end()) break;
      SDL_GameControllerClose(pad);
      pads_.erase(at);
      // A pad pulled out while leaning or pressed lets go of what it held.
      for (int& lean : stick_) {
        if (lean != 0) push(T::PadUp, StickButton(&lean - stick_.data(), lean));
        lean = 0;
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto b = PadButtonOf(e.cbutton.button))
        push(e.type == SDL_CONTROLLERBUTTONDOWN ? T::PadDown : T::PadUp, *b);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const size_t axis = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX   ? 0
                          : e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ? 1
                                                                      : 2;
      if (axis > 1) break;
      const int was = stick_[axis], now = StickLean(e.caxis.value, was);
      if (now == was) break;
      if (was != 0) push(T::PadUp, StickButton(axis, was));
      if (now != 0) push(T::PadDown, StickButton(axis, now));
      stick_[axis] = now;
      break;
    }
    default: break;
  }
}

PadButton SdlBackend::StickButton(size_t axis, int lean) {
  if (axis == 0) return lean > 0 ? PadButton::Right : PadButton::Left;
  return lean > 0 ? PadButton::Down : PadButton::Up;
}

void SdlBackend::TranslateWindowEvent(const SDL_WindowEvent& e, WindowId w) {
  using T = PlatformEvent::Type;
  switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      if (w == WindowId::Help) {
        ShowPage(help_page_);
      } else {
        redraw_all_ = true;
        Push(T::Exposed, w);
      }
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (w == WindowId::Help) {
        Push(T::Resized, w, 0, 0, e.data1, e.data2);
        break;
      }
      [[fallthrough]];
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      if (w == WindowId::Main) {
        redraw_all_ = true;
        Push(T::Resized, w);
      }
      break;
    case SDL_WINDOWEVENT_CLOSE: Push(T::Close, w); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (w == WindowId::Main) Push(T::FocusLost, w);
      break;
    default: break;
  }
}

void SdlBackend::TranslateKey(const SDL_KeyboardEvent& e, WindowId w) {
  // Ctrl+V types what the clipboard holds, as if it came from the keyboard.
  if (e.keysym.sym == SDLK_v && (e.keysym.mod & KMOD_CTRL)) {
    if (e.type == SDL_KEYDOWN) PushClipboard(w);
    return;
  }
  // F11 toggles full screen: the frame is scaled by whole numbers and centred there, as in a
  // maximized window (Present lays it out for whatever size the window has).
  if (e.keysym.sym == SDLK_F11 && w == WindowId::Main) {
    if (e.type == SDL_KEYDOWN && !e.repeat) {
      const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      redraw_all_ = true;
      Push(PlatformEvent::Type::Exposed, w);
    }
    return;
  }
  if (const int key = GameKeyCode(e.keysym.sym, e.keysym.mod); key != 0)
    Push(e.type == SDL_KEYDOWN ? PlatformEvent::Type::KeyDown : PlatformEvent::Type::KeyUp, w, key);
}

void SdlBackend::PushMouse(PlatformEvent::Type type, WindowId w, int wx, int wy) {
  // The help window shows its page pixel for pixel; the main window scales the logical frame.
  int x = wx, y = wy;
  if (w != WindowId::Help) layout_.ToLogical(wx, wy, x, y);
  Push(type, w, 0, 0, x, y);
}
