// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The records of collections' levels by board: any bytes are read, keeping the lines in form,
// and what the game writes it reads back alike.

#include "startup/level_records.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto records = LevelRecordsFromText(std::string(reinterpret_cast<const char*>(data), size));
  for (const auto& [key, best] : records) {
    if (key.size() != 16) std::abort();
    RecordValue(best.moves);
    PushesOf(best.pushes_solution);
  }
  if (LevelRecordsFromText(LevelRecordsText(records)) != records) std::abort();
  return 0;
}
