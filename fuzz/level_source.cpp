// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The levels' source file: read, its levels placed and their fields checked, or refused.

#include "tools/levels/level_source.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadLevelSource(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
