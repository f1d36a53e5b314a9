// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the player feels it, on the real window: how long a one-cell walk takes at
// several speed settings against the pacing formula, the time from a key press to the first
// changed frame, and the CPU used idle in a level and while walking without a stop. The input
// is injected into the real backend at real times. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/check/bench/play_bench

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/driven_backend.h"
#include "bench/play/corridor.h"
#include "core/game.h"
#include "startup/program.h"

namespace fs = std::filesystem;

namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

fs::path MakeProgramDir(int delay, int pixels) {
  return MakeCorridorProgramDir(fs::temp_directory_path() / "korvalith-play-bench", delay, pixels);
}

struct Figures {
  std::vector<double> walk_ms;
  std::vector<double> latency_ms;
  double idle_cpu = 0, walking_cpu = 0;
};

// Plays one scripted session: walks `walks` single cells, then idles, then walks on and on.
Figures Session(SdlBackend& real, int delay, int pixels, int walks, bool measure_cpu) {
  Driven driven(real);
  Figures figures;
  Game* game = nullptr;
  enum class Phase { Menu, Walks, Idle, Walking, Done } phase = Phase::Menu;
  int64_t phase_start = 0, walk_start = -1;
  int64_t last_moves = 0;
  bool pressed = false;
  double cpu_start = 0;
  int direction = Key::Right;
  driven.step = [&](int64_t now) {
    if (!game) return;
    const LevelState& lv = game->lv;
    const bool in_level = game->s.Level == 1 && game->w.screen().movesanzeige.visible();
    switch (phase) {
      case Phase::Menu:
        // A press on the title starts the game; its release must come in a later pump.
        if (in_level) {
          phase = Phase::Walks;
          phase_start = now;
        } else if (game->s.ClickFlag == 1) {
          driven.Inject(PlatformEvent::Type::MouseUp, 0, 100, 100);
        } else if (now - phase_start > 300'000) {
          driven.Inject(PlatformEvent::Type::MouseDown, 0, 100, 100);
          phase_start = now;
        }
        break;
      case Phase::Walks: {
        // One key press per walk, released as soon as the game has seen it, so that exactly
        // one move follows; timed from the pump that took the key in to the counted move.
        const bool held = game->s.KeyState[static_cast<size_t>(direction)] == 1;
        if (!pressed && now - phase_start > 50'000) {
          direction = lv.PlayerX >= 320 ? Key::Left : Key::Right;
          driven.Inject(PlatformEvent::Type::KeyDown, direction);
          pressed = true;
          last_moves = lv.MoveCount;
        } else if (pressed && walk_start < 0 && held) {
          walk_start = now;
          driven.Inject(PlatformEvent::Type::KeyUp, direction);
        }
        if (walk_start >= 0 && lv.MoveCount != last_moves) {
          figures.walk_ms.push_back(static_cast<double>(now - walk_start) / 1000);
          walk_start = -1;
          pressed = false;
          phase_start = now;
          if (static_cast<int>(figures.walk_ms.size()) == walks)
            phase = measure_cpu ? Phase::Idle : Phase::Done;
          cpu_start = CpuSeconds();
        }
        break;
      }
      case Phase::Idle:
        driven.wake_often = false;
        if (now - phase_start > 10'000'000) {
          driven.wake_often = true;
          figures.idle_cpu = (CpuSeconds() - cpu_start) / 10.0;
          phase = Phase::Walking;
          phase_start = now;
          cpu_start = CpuSeconds();
          direction = Key::Right;
          driven.Inject(PlatformEvent::Type::KeyDown, direction);
        }
        break;
      case Phase::Walking:
        if (lv.PlayerX == 544 && direction == Key::Right) {
          driven.Inject(PlatformEvent::Type::KeyUp, Key::Right);
          driven.Inject(PlatformEvent::Type::KeyDown, direction = Key::Left);
        } else if (lv.PlayerX == 64 && direction == Key::Left) {
          driven.Inject(PlatformEvent::Type::KeyUp, Key::Left);
          driven.Inject(PlatformEvent::Type::KeyDown, direction = Key::Right);
        }
        if (now - phase_start > 10'000'000) {
          figures.walking_cpu = (CpuSeconds() - cpu_start) / 10.0;
          phase = Phase::Done;
        }
        break;
      case Phase::Done: driven.Inject(PlatformEvent::Type::Close); break;
    }
  };
  Start s;
  RunProgram(s, driven, MakeProgramDir(delay, pixels), {}, {nullptr, [&](Game& g) { game = &g; }});
  figures.latency_ms = driven.latencies_ms;
  return figures;
}

}  // namespace

int main() {
  SdlBackend real(fs::path(KORVALITH_GAME_DIR) / "assets");
  PrintLoadAverage();
  std::printf("%-8s %-8s %-14s %-14s %s\n", "delay", "pixels", "formula ms", "median ms", "off by");
  std::vector<double> latencies;
  const struct {
    int delay, pixels;
  } pairs[] = {{50, 1}, {0, 1}, {200, 1}, {50, 4}, {50, 32}, {2000, 8}};
  Figures defaults;
  for (const auto& p : pairs) {
    const bool first = p.delay == 50 && p.pixels == 1;
    const Figures f = Session(real, p.delay, p.pixels, 7, first);
    latencies.insert(latencies.end(), f.latency_ms.begin(), f.latency_ms.end());
    const double formula = 32.0 / p.pixels * (p.delay + 2) * 0.1;
    const double median = Median(f.walk_ms);
    std::printf("%-8d %-8d %-14.1f %-14.1f %+.1f%%\n", p.delay, p.pixels, formula, median,
                (median / formula - 1) * 100);
    if (first) defaults = f;
  }
  std::sort(latencies.begin(), latencies.end());
  std::printf(
      "key press to the first changed frame: median %.2f ms, worst %.2f ms over %zu presses\n",
      Median(latencies), latencies.empty() ? 0.0 : latencies.back(), latencies.size());
  std::printf("idle in a level: %.2f%% of a core over 10 s\n", defaults.idle_cpu * 100);
  std::printf("walking without a stop: %.2f%% of a core over 10 s\n", defaults.walking_cpu * 100);
}
