// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/directions.h"

#include <string_view>

// Both letter strings follow the order of kDirections, so a letter's place in either one indexes
// it directly: 'l' and 'L' are both at 2, which gives Left.
std::optional<Direction> DirectionOfLetter(char letter) {
  for (std::string_view letters : {std::string_view(kWalkLetters), std::string_view(kPushLetters)})
    if (const size_t at = letters.find(letter); at != std::string_view::npos)
      return kDirections[at];
  return std::nullopt;
}

bool IsPushLetter(char letter) {
  return std::string_view(kPushLetters).find(letter) != std::string_view::npos;
}
