// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fatal fault shown in the game's own window, drawn with nothing but the fonts, for when the
// window's pictures are what is missing and the system's message box cannot be shown either.

#include <string>

#include "window/backend.h"

// Shows `message` with an OK button until it is answered or the window is closed.
void ShowFatalMessage(Backend& backend, const std::string& message);
