// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/handlers.h"

#include "screens/main_window.h"
#include "screens/screens.h"
#include "screens/title_handlers.h"

// Hooks the main window's controls first, then the menu, password and speed handlers, each group
// by its own call.
void ConnectHandlers(Game& g) {
  ConnectMainWindowHandlers(g);
  ConnectMenuHandlers(g);
  ConnectPasswordHandlers(g);
  ConnectSpeedHandlers(g);
}
