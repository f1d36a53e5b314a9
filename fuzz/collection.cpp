// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A collection as the game opens it: every level is either playable, its board a whole level
// file that the game's loader takes, or kept with the reason it cannot be played.

#include "startup/collection.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/level.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const CollectionOpening opened = CollectionFromText(text, "fuzzed.txt", "/nonexistent");
  if (!opened.set) {
    if (opened.error.empty()) std::abort();
    return 0;
  }
  for (const SetLevel& level : opened.set->levels) {
    if (level.terrain.empty()) {
      if (level.fault.empty()) std::abort();
      continue;
    }
    // Throws, and so fails, without a player.
    LevelFromBytes(level.terrain, "fuzzed.txt", level.columns, level.rows);
  }
  return 0;
}
