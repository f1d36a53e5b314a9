// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window shows, compared pixel for pixel with a committed PNG (a golden).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "window/image.h"

// The golden named `name` in tests/golden of the source tree.
std::filesystem::path GoldenPath(const std::string& name);

// Beside a golden: what was shown, and the differing pixels marked on it.
std::filesystem::path ActualPath(const std::filesystem::path& golden);
std::filesystem::path DiffPath(const std::filesystem::path& golden);

// Two pictures of the same size, pixel by pixel.
struct Difference {
  int count = 0;
  Rect bounds;    // the smallest rectangle holding every differing pixel
  Image picture;  // the differing pixels red over a dimmed copy of the golden
};
Difference Compare(const Image& golden, const Image& shown);

// KORVALITH_UPDATE_GOLDENS=1: the goldens are written, not compared.
bool RewriteRequested();
void RewriteGolden(const Image& shown, const std::filesystem::path& golden);

// Holds when `shown` equals the golden. Otherwise the failure says how many pixels differ, and
// the actual and difference pictures are written beside the golden; a match removes old ones.
testing::AssertionResult MatchesGolden(const Image& shown, const std::filesystem::path& golden);
