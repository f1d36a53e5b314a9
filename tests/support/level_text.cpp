// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/level_text.h"

#include "core/playfield.h"

std::string LevelFromRows(std::initializer_list<std::string> rows) {
  // All cells start as wall, so '#', unknown characters and cells no row reaches stay wall. Row r,
  // column c lands at kFirstCell - 1 + 18 * r + c, so rows are 18 cells apart.
  std::string bytes(kLevelBytes, static_cast<char>(Cell::Wall));
  int r = 0;
  for (const std::string& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      int code = Cell::Wall;
      switch (row[c]) {
        case ' ': code = Cell::Floor; break;
        case '.': code = Cell::Target; break;
        case '$': code = Cell::Gem; break;
        case '@': code = Cell::Player; break;
        case '*': code = Cell::GemOnTarget; break;
        case '+': code = Cell::PlayerOnTarget; break;
      }
      bytes[static_cast<size_t>(kFirstCell - 1 + 18 * r) + c] = static_cast<char>(code);
    }
    ++r;
  }
  return bytes;
}
