// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A help topic laid out for a page width: its paragraphs wrapped into rows of text runs.

#include <string>
#include <vector>

#include "window/font.h"
#include "window/help_text.h"

// The help viewer's faces, sized for the scale at which the game is drawn.
struct HelpFonts {
  HelpFonts(const FaceFile& bold_file, const FaceFile& regular_file, int scale);
  int scale;
  Font heading, body, bold;
};

struct HelpRun {
  int x = 0, row = 0;
  std::string text;
  bool bold = false;
  int link = -1;  // index into HelpLayout::links, or -1
};

struct HelpLink {
  int topic = 0;
  int first_row = 0, last_row = 0;
};

struct HelpLayout {
  std::vector<HelpRun> runs;
  std::vector<HelpLink> links;
  int rows = 0;
};

// Greedy word wrap; a word wider than the line is broken where it must, so nothing sticks out.
std::vector<std::string> WrapText(const Font& font, const std::string& text, int width);

// Runs start at x = `left` and stay within `width` pixels of it.
HelpLayout LayOutTopic(const HelpTopic& topic, const HelpTopics& topics, const HelpFonts& fonts,
                       int left, int width);
