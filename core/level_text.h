// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The level being played as the clipboard carries it: the common plain-text form, which the
// chooser opens when it is pasted there, and a solution pasted into a level.

#include <optional>
#include <string>

#include "startup/start.h"

// The level's board as it starts, its title, and its best solution once it is solved.
std::string LevelAsText(Start& s);

// The key of the level's board, as a collection's records are kept by; empty when it has none.
std::string LevelKey(const Start& s);

// The moves a pasted text spells in the letters udlr and UDLR, blanks and line breaks between
// them skipped; nothing when it holds anything else.
std::optional<std::string> PastedSolution(const std::string& text);
