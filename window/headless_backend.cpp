// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/headless_backend.h"

#include <algorithm>
#include <utility>

// upper_bound finds the first entry that is strictly later, so a new event goes after all others
// at the same time: A and then B, both scheduled at 100, are polled A first.
void HeadlessBackend::Schedule(int64_t micros, const PlatformEvent& event) {
  auto at = std::upper_bound(script_.begin(), script_.end(), micros,
                             [](int64_t t, const Timed& e) { return t < e.micros; });
  script_.insert(at, Timed{micros, event});
}

// The clock never goes back, and on_time sees the new time before now_ takes it.
void HeadlessBackend::Advance(int64_t micros) {
  if (micros <= now_) return;
  if (on_time) on_time(micros);
  now_ = micros;
}

// The earliest of the deadline and the first scripted event, but never before now. With now 50 and
// deadline 200, an event at 120 gives 120 and an event at 30 gives 50.
int64_t HeadlessBackend::NextStop(int64_t micros) const {
  return script_.empty() ? micros : std::max(now_, std::min(micros, script_.front().micros));
}

void HeadlessBackend::SleepUntil(int64_t micros) { Advance(micros); }

// Only events that are due, at or before the virtual now, are handed out.
bool HeadlessBackend::PollEvent(PlatformEvent& event) {
  if (script_.empty() || script_.front().micros > now_) return false;
  event = script_.front().event;
  script_.pop_front();
  return true;
}

void HeadlessBackend::WaitForEvent(int64_t micros) {
  const int64_t next = NextStop(micros);
  if (next <= now_) return;
  if (on_time) on_time(next);
  now_ = NextStop(micros);  // input scheduled during that call may come first
  // std::exchange applies suspend_micros once and resets it to 0, so a suspension lengthens only
  // this one wait.
  Advance(now_ + std::exchange(suspend_micros, 0));
}

// Each minimize is counted and answered by a Resized event at the current time.
void HeadlessBackend::Minimize() {
  ++minimize_count;
  Schedule(now_, MakeEvent(PlatformEvent::Type::Resized));
}
