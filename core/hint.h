// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the solver answers when asked for a hint.

#include <optional>
#include <string>

struct Hint {
  enum class Kind {
    Proven,      // the next push of a solution with the fewest moves
    Unproven,    // of some solution; the budget ran out before the best was proven
    Unsolvable,  // proven: no solution from here
    NotFound,    // the budget ran out before any solution was found
    Cancelled,
  };
  Kind kind = Kind::NotFound;
  std::string moves;  // the walk to the next push and the push, in udlrUDLR
  int total = 0;      // moves of the whole solution it begins
  std::string line;   // proven: that whole solution, kept for the positions along it
};

// A hint as one line of text, the way long work hands it back (and a journal keeps it):
// its kind, the solution's moves, the next push's moves and the whole line, "-" for none.
std::string FormatHint(const Hint& hint);
// The hint a line holds; nothing when it holds none.
std::optional<Hint> ParseHint(const std::string& text);
