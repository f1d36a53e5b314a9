// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/levels/board_helpers.h"

#include <gtest/gtest.h>

#include "solver/plain_text.h"

// Turns rows into a Grid through PlaceInGrid, adding a non-fatal test failure when placement
// reports an error.
Grid BoardFromRows(const std::vector<std::string>& rows) {
  const Placement placed = PlaceInGrid(rows);
  EXPECT_EQ(placed.error, "");
  return placed.grid;
}
