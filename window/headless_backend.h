// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The backend without a display: a virtual clock that only moves when the game sleeps or
// waits, and input from a script of timed events. Deterministic: same script, same run.

#include <deque>
#include <functional>
#include <string>

#include "window/backend.h"

class HeadlessBackend : public Backend {
 public:
  // Input at a virtual time; events at the same time keep their order.
  void Schedule(int64_t micros, const PlatformEvent& event);
  bool HasPendingInput() const { return !script_.empty(); }

  // Called before every step of the clock with the time it is about to reach; the harness
  // stops the game through it, so a condition is seen at the time it came true.
  std::function<void(int64_t)> on_time;

  int64_t NowMicros() override { return now_; }
  void SleepUntil(int64_t micros) override;
  bool PollEvent(PlatformEvent& event) override;
  void WaitForEvent(int64_t micros) override;
  bool WantsFrames() const override { return false; }
  void Present(const Image&, const Rect&) override {}
  int64_t RefreshMicros() const override { return 16'667; }
  int ScreenWidth() const override { return screen_width; }
  int FrameScale() const override { return frame_scale; }
  void ShowWindow(bool is_maximized) override { maximized = is_maximized; }
  void Minimize() override;
  void PresentHelp(const Image* page) override { help_shown = page != nullptr; }
  std::optional<int64_t> InlineWorkMicros() const override { return work_micros; }
  void CopyText(const std::string& text) override { clipboard = text; }

  int screen_width = 1920;
  int frame_scale = 1;
  bool maximized = false;
  bool help_shown = false;
  int minimize_count = 0;
  int64_t work_micros = 0;  // how long long work seems to take: its result comes that much later
  std::string clipboard;    // what the game copied last

 private:
  void Advance(int64_t micros);
  int64_t NextStop(int64_t micros) const;  // the wait ends at the next input or at `micros`
  struct Timed {
    int64_t micros;
    PlatformEvent event;
  };
  std::deque<Timed> script_;
  int64_t now_ = 0;
};
