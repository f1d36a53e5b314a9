// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A line of text cut to the room it has, for titles, names and notes of any length.

#include <functional>
#include <string>

using TextWidthOf = std::function<int(const std::string&)>;

// `text` where `text_width` finds it at most `width` pixels wide; else its longest start, cut
// between whole characters, that fits with "..." after it.
std::string FittedText(const std::string& text, int width, const TextWidthOf& text_width);
