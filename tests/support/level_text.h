// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Level files written as rows of text for tests: '#' wall, '@' player, '+' player on target,
// '$' gem, '*' gem on target, '.' target, ' ' floor. The rows start at the grid's top-left
// cell; every other cell is wall.

#include <initializer_list>
#include <string>

std::string LevelFromRows(std::initializer_list<std::string> rows);
