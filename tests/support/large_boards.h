// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Boards larger than the field, as plain-text rows, for the tests of levels shown smaller.

#include <string>
#include <utility>
#include <vector>

// A board of w x h cells walled round, floor inside, with `at` cells set to the given symbols.
inline std::vector<std::string> WalledBoard(int w, int h,
                                            const std::vector<std::pair<std::pair<int, int>, char>>& at,
                                            char inside = ' ') {
  std::vector<std::string> rows(static_cast<size_t>(h),
                                "#" + std::string(static_cast<size_t>(w - 2), inside) + "#");
  rows.front() = rows.back() = std::string(static_cast<size_t>(w), '#');
  for (const auto& [cell, symbol] : at)
    rows[static_cast<size_t>(cell.second)][static_cast<size_t>(cell.first)] = symbol;
  return rows;
}

// 30 x 20, shown with cells of 16: two gems, a wall down the middle with a gap at the bottom.
inline std::vector<std::string> ThirtyByTwenty() {
  std::vector<std::pair<std::pair<int, int>, char>> at = {
      {{2, 2}, '@'}, {{4, 2}, '$'}, {{8, 2}, '.'}, {{20, 15}, '$'}, {{20, 10}, '.'}};
  for (int r = 4; r <= 16; ++r) at.push_back({{14, r}, '#'});
  return WalledBoard(30, 20, at);
}
// A step and four pushes right, down the left half and through the gap, then five pushes up.
inline constexpr char kThirtyByTwentySolution[] =
    "rRRRRdddddddddddddddrrrrrrrrrrrrruUUUUU";

// 50 x 30, shown with cells of 8: a corridor three cells high across the board.
inline constexpr std::pair<int, int> kFiftyGem{10, 14}, kFiftyTarget{40, 14};
inline std::vector<std::string> FiftyByThirty() {
  std::vector<std::pair<std::pair<int, int>, char>> at;
  for (int c = 2; c <= 47; ++c)
    for (int r = 13; r <= 15; ++r) at.push_back({{c, r}, ' '});
  at.push_back({{3, 14}, '@'});
  at.push_back({kFiftyGem, '$'});
  at.push_back({kFiftyTarget, '.'});
  return WalledBoard(50, 30, at, '#');
}
