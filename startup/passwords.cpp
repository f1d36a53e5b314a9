// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/passwords.h"

#include <array>

// Passwords is indexed by level, so entries 0 and 1 are not touched.
void InitPasswords(Start& s) {
  // Every level but the first has one.
  static constexpr std::array<const char*, kLevelCount - 1> kPasswords = {
      "TORVANEL",   "QUILMARE",  "BRESKOTH",  "VANTERIL",  "MOSSGRAVE", "ORPHELIN",  "ZANTHIRE",
      "KELMWORTH",  "DRUSILVEN", "FERNHALDT", "GLAUBRIX",  "HOLTRAMEN", "ISKERVAAL", "JORUNDEL",
      "LUMBRASCO",  "MERIDANTH", "NOSTRAVEL", "PELLIGRAM", "RUVENKOR",  "SALTMIRE",  "THEODRIM",
      "ULVASKEN",   "WYRMBECK",  "XANTHELOR", "YSOLDERIN", "ABBERKANT", "CORVISTAL", "DEMBROVIK",
      "ELDERVOSS",  "FROSTLING", "GRIMSAVEN", "HALVARDIN", "KORRIGANE", "LODESTAR",  "MARBLEFEN",
      "NIGHTQUILL", "OBSIDRANE", "PRAXILUNE", "QUENTARIS"};
  // Level n takes entry n - 2: level 2 the first, level kLevelCount the last; the array holds
  // kLevelCount - 1 entries, so the loop stays within it.
  for (int n = 2; n <= kLevelCount; ++n) s.Passwords[n] = kPasswords[static_cast<size_t>(n - 2)];
}
