// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as its players start it, reporting as minimal_window.cpp does, for
// bench/window/versus_minimal.sh: "first-content MS" when the first present returns, timed from
// the realtime clock in KORVALITH_SPAWNED (seconds, as bash's EPOCHREALTIME gives it), and
// "key MS" from each key taken from the queue to the return of the first present that changes a
// pixel; a key after which nothing changes before the next key (the figure at a wall) is
// reported as "key-unchanged", untimed.
// Usage: game_probe [--corridor]; with it, level 1 is a corridor of 16 cells to walk in, in a
// program folder made on the first run and kept, so later runs start as a player's usual start
// does, with the records and settings files already there.

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "bench/play/corridor.h"
#include "startup/program.h"
#include "window/forwarding_backend.h"
#include "window/sdl_backend.h"

namespace {

double RealtimeMs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class Probe : public ForwardingBackend {
 public:
  Probe(SdlBackend& real, double spawned_ms) : ForwardingBackend(real), spawned_ms_(spawned_ms) {}

  bool PollEvent(PlatformEvent& event) override {
    if (!real_.PollEvent(event)) return false;
    if (event.type == PlatformEvent::Type::KeyDown) {
      if (key_at_ >= 0) std::printf("key-unchanged\n");
      key_at_ = RealtimeMs();
    }
    return true;
  }
  void Present(const Image& frame, const Rect& changed) override {
    real_.Present(frame, changed);
    const double presented = RealtimeMs();
    if (spawned_ms_ >= 0) {
      std::printf("first-content %.1f\n", presented - spawned_ms_);
      spawned_ms_ = -1;
    }
    if (ShowsChange(frame, changed) && key_at_ >= 0) {
      std::printf("key %.3f\n", presented - key_at_);
      key_at_ = -1;
    }
    std::fflush(stdout);
  }

 private:
  // Whether `changed` differs from the frame presented before. A hash of each row is kept, not a
  // copy of the frame, so the probe adds next to nothing to the game's resident memory.
  bool ShowsChange(const Image& frame, const Rect& changed) {
    const auto row_hash = [&](int y) {
      const auto* row = reinterpret_cast<const char*>(frame.Row(y));
      return std::hash<std::string_view>{}({row, static_cast<size_t>(frame.width()) * 3});
    };
    if (row_hashes_.size() != static_cast<size_t>(frame.height()) || width_ != frame.width()) {
      width_ = frame.width();
      row_hashes_.resize(static_cast<size_t>(frame.height()));
      for (int y = 0; y < frame.height(); ++y) row_hashes_[static_cast<size_t>(y)] = row_hash(y);
      return true;
    }
    const Rect r = changed.Intersect(frame.bounds());
    bool differs = false;
    for (int y = r.y; y < r.y + r.h; ++y) {
      const size_t now = row_hash(y);
      if (now == row_hashes_[static_cast<size_t>(y)]) continue;
      differs = true;
      row_hashes_[static_cast<size_t>(y)] = now;
    }
    return differs;
  }

  double spawned_ms_;
  double key_at_ = -1;
  int width_ = 0;
  std::vector<size_t> row_hashes_;
};

}  // namespace

int main(int argc, char** argv) {
  const char* spawned = std::getenv("KORVALITH_SPAWNED");
  const double spawned_ms = spawned ? std::atof(spawned) * 1e3 : RealtimeMs();
  std::filesystem::path dir = KORVALITH_GAME_DIR;
  if (argc == 2 && std::strcmp(argv[1], "--corridor") == 0) {
    dir = std::filesystem::temp_directory_path() / "korvalith-versus";
    if (!std::filesystem::exists(dir / "levels" / "level1")) MakeCorridorProgramDir(dir, 50, 1);
  }
  SdlBackend backend(dir / "assets");
  Probe probe(backend, spawned_ms);
  Start s;
  return RunProgram(s, probe, dir);
}
