// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compose and present of one frame on the real window, at the scale the screen gives.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/check/bench/window_frame_bench
// (and with 1024x768x24 for the window at scale 1).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/window/real_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-20s median %.3f ms   90%% %.3f ms   max %.3f ms   (%zu frames)\n", what,
              ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), ms.size());
}

// Times compose and present of a run of frames; `change`, untimed, alters the composed frame or
// what the next one shows.
void Measure(const char* what, RealWindow& w, const std::function<void(int, Image&)>& change) {
  constexpr int kFrames = 1'000;
  std::vector<double> compose, present, both;
  for (int i = 0; i < kFrames; ++i) {
    const auto t0 = Clock::now();
    Image frame = w.window.ComposeFrame();
    const auto t1 = Clock::now();
    change(i, frame);
    const auto t2 = Clock::now();
    w.backend.Present(frame, frame.bounds());
    const auto t3 = Clock::now();
    compose.push_back(Ms(t1 - t0));
    present.push_back(Ms(t3 - t2));
    both.push_back(Ms(t1 - t0) + Ms(t3 - t2));
  }
  std::printf("%s\n", what);
  Report("  compose", compose);
  Report("  present", present);
  Report("  compose + present", both);
}

}  // namespace

int main() {
  RealWindow w;
  std::printf("window scale %d\n", w.backend.scale());
  PictureBox& player = *w.window.screen().Sprite[kPlayerBox];
  Image look(32, 32);  // the player facing down, from the sprite sheet
  BitBlt(look, 0, 0, 32, 32, w.window.bitmaps().Bitmap, 96, 32, RasterOp::Copy);
  w.window.SetPicture(player, look);
  w.window.SetTop(player, 200);
  Measure("the player box moves a pixel (the walk)", w,
          [&](int i, Image&) { w.window.SetLeft(player, 32 + i % 512); });
  Measure("every row changes (a screen drawn anew)", w, [](int i, Image& frame) {
    if (i % 2 == 0) return;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) {
        const Rgb c = frame.At(x, y);
        frame.Set(x, y, {static_cast<uint8_t>(255 - c.r), c.g, c.b});
      }
  });
}
