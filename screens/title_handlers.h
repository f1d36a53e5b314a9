// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The handlers of the title menu's controls and of the password entry's controls.

#include "core/game.h"

// The four menu buttons: a click chooses, the pointer over one lights it.
void ConnectMenuHandlers(Game& g);
// The password box (capitals, Return confirms) and its OK picture.
void ConnectPasswordHandlers(Game& g);
