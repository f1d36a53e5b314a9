// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What tests that drive the screens share: pictures from the shipped assets, cells of the
// surface, and the few steps that bring the program to a screen.

#include <string>

#include "tests/support/harness.h"

// A picture of the shipped game folder.
Image GamePicture(const std::string& name);
// The w x h area of `image` at (x, y); parts outside the image stay black.
Image Cut(const Image& image, int x, int y, int w = 32, int h = 32);
// Sprite n of the sheet, as its own 32 x 32 picture.
Image SpriteCell(int n);

// The title picture is on the surface and the menu buttons are shown.
bool TitleShown(Harness& h);
// Runs until the title menu waits; false if it never came.
bool ReachTitle(Harness& h);
// A mouse button held on the title picture for `hold_ms`, then released.
void PressOnSurface(Harness& h, int hold_ms = 50);
// From the title: ENTER PASSWORD, the text typed, then Return.
void EnterPassword(Harness& h, const std::string& text);
// The game plays `level` (its level start has run).
bool Playing(Harness& h, int level);
