// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help file read into topics of paragraphs. The file is plain text: "#2 Playing" starts
// topic 2; lines that run on are joined, so the viewer can wrap them to any width.

#include <istream>
#include <map>
#include <string>
#include <vector>

struct HelpParagraph {
  enum class Kind {
    Gap,     // an empty line between paragraphs
    Text,    // running text
    Bullet,  // "  - text"
    Row,     // "  term   description": a two-column line, as in a list of keys
  };
  Kind kind = Kind::Text;
  int indent = 0;    // leading spaces in the file
  std::string term;  // the left column of a row
  std::string text;  // the running text, its lines joined by single spaces
};

struct HelpTopic {
  std::string title;
  std::vector<HelpParagraph> paragraphs;
};

using HelpTopics = std::map<int, HelpTopic>;

HelpTopics ReadHelpText(std::istream& in);

// The topic a row links to: a row whose term is the number of an existing topic, as in the
// contents; 0 for any other paragraph.
int LinkedTopic(const HelpParagraph& p, const HelpTopics& topics);
