// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A collection of 10,000 levels, just under the reader's 1 MiB: reading it into a set the chooser
// shows, and drawing the pictures of one page of twelve boards, as the chooser draws a page.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "graphics/board_thumbnail.h"
#include "screens/chooser_layout.h"
#include "solver/plain_text.h"
#include "startup/collection.h"
#include "window/headless_backend.h"
#include "window/window.h"

namespace {

// Rooms of nine columns and five rows, each a little different: about 100 bytes a level.
std::string TenThousandLevels() {
  std::string text;
  for (int n = 0; n < 10'000; ++n) {
    std::string inner = "#@ $   .#";
    inner[static_cast<size_t>(3 + n % 3)] = '$';
    text += "Level " + std::to_string(n + 1) + "\n#########\n" + inner + "\n#  " +
            std::string(1, n % 2 ? '#' : ' ') + "    #\n#   $  .#\n#########\n\n";
  }
  return text;
}

void BM_OpenCollection(benchmark::State& state) {
  const std::string text = TenThousandLevels();
  if (text.size() > kMostTextBytes) state.SkipWithError("over the reader's limit");
  for (auto _ : state) {
    const CollectionOpening opened = CollectionFromText(text, "big.txt", "/tmp");
    benchmark::DoNotOptimize(opened.set->levels.size());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["levels"] = 10'000;
}
BENCHMARK(BM_OpenCollection)->Unit(benchmark::kMillisecond);

void BM_DrawPageOfPictures(benchmark::State& state) {
  const CollectionOpening opened = CollectionFromText(TenThousandLevels(), "big.txt", "/tmp");
  HeadlessBackend backend;
  Window w(backend, KORVALITH_GAME_DIR);
  w.Load();
  const BoardThumbnails thumbs(w, kThumbSmallestCell, kThumbLargestCell);
  Image& surface = w.screen().Screen.stored();
  int page = 0;
  for (auto _ : state) {
    for (int slot = 0; slot < kCardsPerPage; ++slot) {
      const Rect thumb = ThumbRect(CardRect(slot));
      const auto index = static_cast<size_t>((page * kCardsPerPage + slot) % 10'000);
      const SetLevel& level = opened.set->levels[index];
      thumbs.Draw(surface, thumb, level.terrain, level.columns, level.rows, 3 + slot % 3);
    }
    ++page;
  }
}
BENCHMARK(BM_DrawPageOfPictures)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
