#include "window/headless_backend.h"

#include <algorithm>

void HeadlessBackend::Schedule(int64_t micros, const PlatformEvent& event) {
  auto at = std::upper_bound(script_.begin(), script_.end(), micros,
                             [](int64_t t, const Timed& e) { return t < e.micros; });
  script_.insert(at, Timed{micros, event});
}

void HeadlessBackend::Advance(int64_t micros) {
  if (micros <= now_) return;
  now_ = micros;
  if (on_time) on_time(now_);
}

void HeadlessBackend::SleepUntil(int64_t micros) { Advance(micros); }

bool HeadlessBackend::PollEvent(PlatformEvent& event) {
  if (script_.empty() || script_.front().micros > now_) return false;
  event = script_.front().event;
  script_.pop_front();
  return true;
}

void HeadlessBackend::WaitForEvent(int64_t micros) {
  const int64_t next = script_.empty() ? micros : std::min(micros, script_.front().micros);
  Advance(next);
}

void HeadlessBackend::Minimize() {
  ++minimize_count;
  PlatformEvent resized;
  resized.type = PlatformEvent::Type::Resized;
  Schedule(now_, resized);
}
