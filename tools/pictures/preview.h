// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pictures for the artist only, never shipped: the sheet enlarged with numbers, and a level
// mock-up.

#include <string>

#include "tools/pictures/canvas.h"

// Every cell of the sheet enlarged `scale` times on a grey grid, its number above it.
Canvas ContactSheet(const Canvas& sheet, int scale);
// The title menu as the game shows it, with the second button lit.
Canvas MenuMockup(const Canvas& frame);
// The password entry after a wrong password.
Canvas PasswordMockup(const Canvas& frame);
// The frame with a small made-up level on the given floor tile (3, 4 or 5).
Canvas LevelMockup(const Canvas& frame, const Canvas& sheet, int floor);
