// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: any bytes are read or refused, and what the game writes it reads back alike.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "startup/data_files.h"
#include "window/fatal_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Speed speed;
  try {
    speed = SpeedFromText(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const FatalFileError&) {
    return 0;
  }
  const Speed again = SpeedFromText(SpeedFileText(speed));
  if (again.step_delay != speed.step_delay || again.step_pixels != speed.step_pixels) std::abort();
  return 0;
}
