// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A backend that hands every call to another one: the base for wrappers that watch or steer
// the real backend (smoke tests, benchmarks) and override only what they change.

#include "window/backend.h"

class ForwardingBackend : public Backend {
 public:
  explicit ForwardingBackend(Backend& real) : real_(real) {}

  int64_t NowMicros() override { return real_.NowMicros(); }
  void SleepUntil(int64_t micros) override { real_.SleepUntil(micros); }
  bool PollEvent(PlatformEvent& event) override { return real_.PollEvent(event); }
  void WaitForEvent(int64_t micros) override { real_.WaitForEvent(micros); }
  bool WantsFrames() const override { return real_.WantsFrames(); }
  void Present(const Image& frame, const Rect& changed) override { real_.Present(frame, changed); }
  int64_t RefreshMicros() const override { return real_.RefreshMicros(); }
  int ScreenWidth() const override { return real_.ScreenWidth(); }
  int FrameScale() const override { return real_.FrameScale(); }
  void ShowWindow(bool maximized) override { real_.ShowWindow(maximized); }
  void Minimize() override { real_.Minimize(); }
  void PresentHelp(const Image* page) override { real_.PresentHelp(page); }
  std::optional<int64_t> InlineWorkMicros() const override { return real_.InlineWorkMicros(); }
  void Wake() override { real_.Wake(); }
  void CopyText(const std::string& text) override { real_.CopyText(text); }

 protected:
  Backend& real_;
};
