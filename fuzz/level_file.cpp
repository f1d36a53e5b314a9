// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A level file: read into the layers or refused, then every cell drawn and every move tried on it.

#include <cstdint>
#include <string>

#include "core/level.h"
#include "core/move_rules.h"
#include "core/playfield.h"
#include "window/fatal_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LevelLayers layers;
  try {
    layers = LevelFromBytes(std::string(reinterpret_cast<const char*>(data), size), "level1");
  } catch (const FatalFileError&) {
    return 0;
  }
  static Start s;  // made once: its move history alone is a megabyte
  s.Terrain = layers.terrain;
  s.Objects = layers.objects;
  NormaliseTerrain(s);
  for (int y = kGridTop; y <= kGridBottom; y += kCellSize) {
    for (int x = kGridLeft; x <= kGridRight; x += kCellSize) {
      NrErmitteln(s, x, y, 3);
      for (Direction d : kDirections) FindMove(s, x, y, d);
    }
  }
  return 0;
}
