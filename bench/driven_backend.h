// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real backend with a script, for the benchmarks that play the game on the real window:
// `step` looks at the game at every pump and may inject input, and each key press the game
// takes is timed to the next frame presented, the latency the player feels.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "window/forwarding_backend.h"
#include "window/sdl_backend.h"

class Driven : public ForwardingBackend {
 public:
  explicit Driven(SdlBackend& real) : ForwardingBackend(real) {}

  std::function<void(int64_t now)> step;
  void Inject(const PlatformEvent& event) { injected_.push_back(event); }
  void Inject(PlatformEvent::Type type, int key = 0, int x = 0, int y = 0) {
    Inject(MakeEvent(type, key, x, y));
  }
  std::vector<double> latencies_ms;  // key-down to the next present
  bool time_keys = true;             // whether the key presses taken now are timed
  bool wake_often = true;            // while the script acts, wake at least every 5 ms

  int64_t NowMicros() override {
    const int64_t now = real_.NowMicros();
    if (step) step(now);
    return now;
  }
  bool PollEvent(PlatformEvent& event) override {
    if (injected_.empty()) return real_.PollEvent(event);
    event = injected_.front();
    injected_.pop_front();
    if (event.type == PlatformEvent::Type::KeyDown && time_keys) key_at_ = real_.NowMicros();
    return true;
  }
  void WaitForEvent(int64_t micros) override {
    if (injected_.empty())
      real_.WaitForEvent(wake_often ? std::min(micros, real_.NowMicros() + 5'000) : micros);
  }
  bool WantsFrames() const override { return true; }
  void Present(const Image& frame, const Rect& changed) override {
    real_.Present(frame, changed);
    if (key_at_ >= 0) {
      latencies_ms.push_back(static_cast<double>(real_.NowMicros() - key_at_) / 1000);
      key_at_ = -1;
    }
  }

 private:
  std::deque<PlatformEvent> injected_;
  int64_t key_at_ = -1;
};

// How busy the machine was, printed before the figures: they mean little on a loaded one.
inline void PrintLoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  std::printf("load average: %s %s %s\n", one.c_str(), five.c_str(), fifteen.c_str());
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
