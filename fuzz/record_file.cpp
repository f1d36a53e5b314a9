// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record file: any bytes are read or refused, and what the game writes it reads back alike.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "startup/data_files.h"
#include "window/fatal_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RecordLines records;
  try {
    records = RecordsFromText(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const FatalFileError&) {
    return 0;
  }
  for (int k = 1; k <= kRecordLines; ++k) RecordValue(records[k]);
  if (RecordsFromText(RecordFileText(records)) != records) std::abort();
  return 0;
}
