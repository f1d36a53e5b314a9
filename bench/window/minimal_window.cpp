// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least an SDL program must do to show what the game shows: the game's window (same hints,
// size, scale and flags), one frame written through the window surface, then a wait for events.
// bench/window/versus_minimal.sh measures it beside the game. It reports as the game's probe
// (game_probe.cpp) does: "first-content MS" when its first present returns, timed from the
// realtime clock in KORVALITH_SPAWNED (seconds, as bash's EPOCHREALTIME gives it), and
// "key MS" from each key taken from the queue to the return of the present showing the change.
// With --whole-frames it instead presents 1,000 frames that each change every pixel of the window
// and prints the median time of a present in ms ("whole-frame MS"): what the display itself takes
// to show a whole changed frame, beside the game's window_frame_bench. With --banner it turns a
// band of 18 cells over 50 times a second until it is closed, as the game's finale redraws its
// banner: the least CPU such an animation costs through SDL.

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kClientWidth = 641, kClientHeight = 481, kScreenMargin = 32;

double RealtimeMs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One pass over every pixel, as the game's scaling writes them.
void Fill(SDL_Surface* s, uint32_t step) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      row[x] = SDL_MapRGB(s->format, 0, 0, 0) + (x / 32 + y / 32 + step) % 2 * 0x808080;
  }
  SDL_UnlockSurface(s);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void TimeWholeFrames(SDL_Window* window) {
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::vector<double> present;
  for (uint32_t step = 1; step <= 1'000; ++step) {
    Fill(SDL_GetWindowSurface(window), step);
    const auto t0 = Clock::now();
    SDL_UpdateWindowSurface(window);
    present.push_back(ms(Clock::now() - t0));
  }
  std::printf("whole-frame %.3f\n", Median(present));
}

}  // namespace

int main(int argc, char** argv) {
  const char* spawned = std::getenv("KORVALITH_SPAWNED");
  const double spawned_ms = spawned ? std::atof(spawned) * 1e3 : RealtimeMs();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(0, &mode);
  SDL_Rect usable{0, 0, mode.w, mode.h};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = std::max(1, std::min((usable.w - kScreenMargin) / kClientWidth,
                                         (usable.h - kScreenMargin) / kClientHeight));
  SDL_Window* window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kClientWidth * scale, kClientHeight * scale,
                                        SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (!window) return 1;
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  Fill(surface, 0);
  SDL_UpdateWindowSurface(window);
  std::printf("first-content %.1f\n", RealtimeMs() - spawned_ms);
  std::fflush(stdout);
  if (argc == 2 && std::strcmp(argv[1], "--whole-frames") == 0) {
    TimeWholeFrames(window);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
  }

  uint32_t step = 0;
  if (argc == 2 && std::strcmp(argv[1], "--banner") == 0) {
    const SDL_Rect band{32 * scale, 96 * scale, 576 * scale, 32 * scale};
    for (Uint32 due = SDL_GetTicks() + 20;; due += 20) {
      SDL_Event e;
      bool quit = false;
      for (Uint32 now = SDL_GetTicks(); !quit && !SDL_TICKS_PASSED(now, due);
           now = SDL_GetTicks()) {
        if (SDL_WaitEventTimeout(&e, static_cast<int>(due - now)) && e.type == SDL_QUIT)
          quit = true;
      }
      if (quit) break;
      surface = SDL_GetWindowSurface(window);
      SDL_FillRect(surface, &band, ++step % 2 ? 0xffffffff : 0);
      SDL_UpdateWindowSurfaceRects(window, &band, 1);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
  }

  // A key turns one cell over, as a step of the game's figure changes a small area.
  for (SDL_Event e; SDL_WaitEvent(&e);) {
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
      surface = SDL_GetWindowSurface(window);
      Fill(surface, step);
      SDL_UpdateWindowSurface(window);
    }
    if (e.type != SDL_KEYDOWN) continue;
    const double key_at = RealtimeMs();
    surface = SDL_GetWindowSurface(window);
    const SDL_Rect cell{32 * scale, 32 * scale, 32 * scale, 32 * scale};
    SDL_FillRect(surface, &cell, ++step % 2 ? 0xffffffff : 0);
    SDL_UpdateWindowSurfaceRects(window, &cell, 1);
    std::printf("key %.3f\n", RealtimeMs() - key_at);
    std::fflush(stdout);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
}
