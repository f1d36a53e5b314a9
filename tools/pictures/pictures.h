// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every picture of the game besides the sprite sheet, each at its fixed size.

#include "tools/pictures/canvas.h"

Canvas Frame();  // 640x480: the wooden frame around the black playfield, with the status bar
Canvas Title();  // 576x384: the name over a double rule, black below for the menu buttons

// 215x24: menu button `index` (START GAME, ENTER PASSWORD, SHOW HELP, QUIT GAME), normal or lit.
Canvas MenuButton(int index, bool lit);
Canvas PasswordPrompt();  // 450x40
Canvas WrongPassword();   // 534x41
Canvas OkButton();        // 88x49

enum class Icon { kMinimize, kQuit, kHelp };
Canvas SmallIcon(Icon icon);  // 16x16
// The gem seen from above on a transparent background, `size` pixels square.
Canvas WindowIcon(int size);
