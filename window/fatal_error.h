// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fault of a file that the game cannot play on without. It unwinds to Main, which reports it
// and ends the program; nothing is half-written on the way.

#include <stdexcept>
#include <string>

struct FatalFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
