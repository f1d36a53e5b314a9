// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cells of a level: the code a level file holds for each cell, the size of the board, and
// where the cells lie in a level file of the 18 x 12 field.

namespace Cell {
inline constexpr int Floor = 1;  // "Free" in Objects
inline constexpr int Free = 1;
inline constexpr int Wall = 2;
inline constexpr int Target = 3;
inline constexpr int Gem = 4;
inline constexpr int Player = 5;
inline constexpr int GemOnTarget = 6;
inline constexpr int PlayerOnTarget = 7;
}  // namespace Cell

inline constexpr int kColumns = 18;  // the field, and every shipped level
inline constexpr int kRows = 12;
inline constexpr int kMostColumns = 64;  // the largest level a collection may hold
inline constexpr int kMostRows = 48;
inline constexpr int kLevelBytes = 235;
inline constexpr int kFirstCell = 16;  // positions in a level file, counted from 1
inline constexpr int kLastCell = 231;

// The rules by which the level drawing counts gems and finds the start cell, applied to a
// cell's raw code.
inline bool HoldsGem(int code) { return code == Cell::Gem || code == Cell::GemOnTarget; }
inline bool HoldsPlayer(int code) { return code == Cell::Player || code == Cell::PlayerOnTarget; }
