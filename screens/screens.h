// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The screens around the puzzle. Each takes the game it runs in.

#include <string>
#include <vector>

#include "core/game.h"

// The title menu with its four buttons; may run the password entry, and may end the program.
void TitleMenu(Game& g);
// Typed password: sets Level and FloorTile, or runs the finale, or starts the game afresh.
void PasswordEntry(Game& g);
// The endless credits after the last level. Never returns.
[[noreturn]] void Finale(Game& g);
void Banner(Game& g, const std::string& text, int row);

// The two screens after a solved level; `added` is printed below the record's page.
void RecordScreen(Game& g, const std::vector<std::string>& added = {});
void LevelDoneScreen(Game& g);

// The speed controls and the window icons.
void ShowIcons(Game& g, int flag);
void ShowSpeedControls(Game& g);
void HideSpeedControls(Game& g);
void LoadSpeed(Game& g);
void SaveSpeed(Game& g);
// The slider, option buttons, icons and idle timer of a freshly loaded window.
void ConnectSpeedHandlers(Game& g);
