// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor as the player feels it, on the real window: a level of eight gems drawn by
// mouse, then arrow keys pressed while the solver's worker searches it, each timed from the key
// to the next frame presented. An edit between rounds starts the search again. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/check/bench/editor_bench

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/driven_backend.h"
#include "core/game.h"
#include "screens/editor_layout.h"
#include "startup/program.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 6;
constexpr int kKeysPerRound = 8;

PlatformEvent Char(char ch) {
  PlatformEvent e = MakeEvent(PlatformEvent::Type::Char);
  e.ch = ch;
  return e;
}

void Press(Driven& driven, int key) {
  driven.Inject(PlatformEvent::Type::KeyDown, key);
  driven.Inject(PlatformEvent::Type::KeyUp, key);
}

int X(int column) { return kEditFieldX + column * kEditCell + kEditCell / 2; }
int Y(int row) { return kEditFieldY + row * kEditCell + kEditCell / 2; }

// The mouse strokes of the level: a piece chosen, then a press dragged over cells.
std::vector<PlatformEvent> DrawingByMouse() {
  std::vector<PlatformEvent> events;
  auto stroke = [&](char piece, std::vector<std::pair<int, int>> cells) {
    events.push_back(Char(piece));
    events.push_back(MakeEvent(PlatformEvent::Type::MouseDown, 0, X(cells[0].first),
                               Y(cells[0].second)));
    for (const auto& [c, r] : cells)
      events.push_back(MakeEvent(PlatformEvent::Type::MouseMove, 0, X(c), Y(r)));
    events.push_back(MakeEvent(PlatformEvent::Type::MouseUp, 0, X(cells.back().first),
                               Y(cells.back().second)));
  };
  std::vector<std::pair<int, int>> top, bottom, left, right;
  for (int c = 0; c < 18; ++c) top.emplace_back(c, 0), bottom.emplace_back(c, 11);
  for (int r = 0; r < 12; ++r) left.emplace_back(0, r), right.emplace_back(17, r);
  for (const auto& wall : {top, right, bottom, left}) stroke('1', wall);
  stroke('1', {{6, 4}, {6, 5}, {6, 6}, {6, 7}});  // a wall to go round
  stroke('1', {{11, 2}, {11, 3}, {11, 4}});
  for (const auto& gem : {std::pair{3, 3}, {4, 5}, {3, 7}, {8, 3}, {9, 5}, {8, 8}, {13, 6}, {4, 9}})
    stroke('3', {gem});
  for (int r = 2; r <= 9; ++r) stroke('4', {{15, r}});
  stroke('6', {{2, 2}});
  return events;
}

}  // namespace

int main() {
  SdlBackend real(fs::path(KORVALITH_GAME_DIR) / "assets");
  PrintLoadAverage();
  Driven driven(real);
  driven.time_keys = false;  // only the keys while the worker searches
  Game* game = nullptr;
  enum class Phase { Title, Chooser, Drawing, Keys, Done } phase = Phase::Title;
  int64_t phase_start = 0, last_key = 0;
  int rounds = 0, keys = 0, searches_seen = 0;
  driven.step = [&](int64_t now) {
    if (!game || !game->w.loaded()) return;
    Window& w = game->w;
    switch (phase) {
      case Phase::Title:
        if (w.screen().Buttons[0]->visible() && now - phase_start > 500'000) {
          Press(driven, Key::L);
          phase = Phase::Chooser;
          phase_start = now;
        }
        break;
      case Phase::Chooser:
        if (now - phase_start > 300'000) {
          Press(driven, Key::E);
          phase = Phase::Drawing;
          phase_start = now;
        }
        break;
      case Phase::Drawing:
        if (now - phase_start > 300'000) {
          for (const PlatformEvent& e : DrawingByMouse()) driven.Inject(e);
          phase = Phase::Keys;
          phase_start = now;
        }
        break;
      case Phase::Keys: {
        // Keys every 40 ms while the worker searches; once it has answered, an edit (a wall
        // put in a corner, then taken away again) starts the next round's search.
        if (now - last_key < 40'000) break;
        if (w.working() && keys < kKeysPerRound) {
          searches_seen += keys == 0;
          driven.time_keys = true;
          Press(driven, keys % 2 ? Key::Left : Key::Right);
          last_key = now;
          ++keys;
          break;
        }
        if (w.working()) break;
        if (keys == 0) {  // the drawing is still being played, or no search ever started
          if (now - phase_start > 10'000'000) phase = Phase::Done;
          break;
        }
        driven.time_keys = false;
        if (++rounds == kRounds) {
          phase = Phase::Done;
          break;
        }
        keys = 0;
        phase_start = now;
        driven.Inject(Char(rounds % 2 ? '1' : '2'));
        driven.Inject(MakeEvent(PlatformEvent::Type::MouseDown, 0, X(16), Y(10)));
        driven.Inject(MakeEvent(PlatformEvent::Type::MouseUp, 0, X(16), Y(10)));
        break;
      }
      case Phase::Done: driven.Inject(MakeEvent(PlatformEvent::Type::Close)); break;
    }
  };
  Start s;
  const fs::path data = fs::temp_directory_path() / "korvalith-editor-bench";
  fs::remove_all(data);
  ProgramOptions options;
  options.data_dir = data;
  RunProgram(s, driven, KORVALITH_GAME_DIR, options, {nullptr, [&](Game& g) { game = &g; }});
  fs::remove_all(data);
  std::vector<double> latencies = driven.latencies_ms;
  std::sort(latencies.begin(), latencies.end());
  std::printf("searches the keys came during: %d\n", searches_seen);
  std::printf(
      "key press to the next frame while the worker searches: median %.2f ms, worst %.2f ms "
      "over %zu presses (goal: under 20 ms)\n",
      Median(latencies), latencies.empty() ? 0.0 : latencies.back(), latencies.size());
  return latencies.empty() ? 1 : 0;
}
