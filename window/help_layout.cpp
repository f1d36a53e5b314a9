// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help_layout.h"

#include <algorithm>

namespace {

using Kind = HelpParagraph::Kind;

// Breaks a word that is wider than a line, at UTF-8 character boundaries; returns the part
// that is left for the next line.
std::string BreakWord(const Font& font, std::string word, int width,
                      std::vector<std::string>& lines) {
  // Each pass takes the longest start of the word that fits, pushes it as a line, and tries the
  // rest again.
  while (!word.empty() && font.TextWidth(word) > width) {
    size_t fit = 0;
    for (size_t end = 1; end <= word.size(); ++end) {
      // A byte of the form 10xxxxxx continues a UTF-8 character, so a cut is never made inside a
      // character.
      if (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) continue;
      if (font.TextWidth(word.substr(0, end)) > width) break;
      fit = end;
    }
    if (fit == 0) {  // not even one character fits: show it anyway
      fit = 1;
      while (fit < word.size() && (static_cast<unsigned char>(word[fit]) & 0xC0) == 0x80) ++fit;
    }
    lines.push_back(word.substr(0, fit));
    word.erase(0, fit);
  }
  return word;
}

// Run moves out_ out, so each Layouter lays out a single topic; LayOutTopic makes a new one for
// every call.
class Layouter {
 public:
  Layouter(const HelpTopics& topics, const HelpFonts& fonts, int left, int width)
      : topics_(topics), fonts_(fonts), left_(left), width_(width) {}

  // Paragraphs are laid out in order onto a row counter that only grows; a Gap just adds an empty
  // row.
  HelpLayout Run(const HelpTopic& topic) {
    const auto& ps = topic.paragraphs;
    for (size_t i = 0; i < ps.size(); ++i) {
      const HelpParagraph& p = ps[i];
      if (p.kind == Kind::Gap) {
        ++out_.rows;
      } else if (p.kind == Kind::Row) {
        // A run of rows shares one column for the descriptions, right of the widest term.
        size_t end = i;
        while (end < ps.size() && ps[end].kind == Kind::Row) ++end;
        int term_width = 0;
        for (size_t j = i; j < end; ++j)
          term_width = std::max(term_width, fonts_.bold.TextWidth(ps[j].term));
        for (size_t j = i; j < end; ++j) AddRow(ps[j], term_width);
        // Jumping to end - 1 lets the loop's ++i land on the first paragraph after the run of
        // rows.
        i = end - 1;
      } else if (p.kind == Kind::Bullet) {
        const int x = Indent(p.indent);
        Add(x, "\xE2\x80\xA2", false, -1);  // a bullet, on the first row of its text
        // The text starts after the bullet and two spaces, so wrapped lines line up under the
        // first line's text and not under the bullet.
        const int text_x = x + fonts_.body.TextWidth("\xE2\x80\xA2  ");
        AddWrapped(text_x, p.text, false, -1);
      } else {
        AddWrapped(Indent(p.indent), p.text, false, -1);
      }
    }
    return std::move(out_);
  }

 private:
  // The indent is the number of spaces times the width of "n", capped at a quarter of the width.
  // With width 400 and "n" 8 px wide, indent 10 gives 80, and indent 20 gives 160, capped to 100.
  int Indent(int spaces) const {
    return left_ + std::min(spaces * fonts_.body.TextWidth("n"), width_ / 4);
  }
  int Right() const { return left_ + width_; }

  // A run is placed on the current row without moving to the next one; callers advance rows
  // themselves.
  void Add(int x, const std::string& text, bool bold, int link) {
    out_.runs.push_back({x, out_.rows, text, bold, link});
  }

  // Wraps `text` into the room right of x, one row per line.
  void AddWrapped(int x, const std::string& text, bool bold, int link) {
    const Font& font = bold ? fonts_.bold : fonts_.body;
    for (const std::string& line : WrapText(font, text, Right() - x)) {
      Add(x, line, bold, link);
      ++out_.rows;
    }
  }

  // The link's first row is taken before anything is added, so it is the term's row; its last row
  // is set once the description is placed.
  void AddRow(const HelpParagraph& p, int term_width) {
    const int topic = LinkedTopic(p, topics_);
    int link = -1;
    // LinkedTopic gives 0 when the row links nowhere, which leaves link at -1.
    if (topic) {
      link = static_cast<int>(out_.links.size());
      out_.links.push_back({topic, out_.rows, out_.rows});
    }
    const int x = Indent(p.indent);
    const int gap = fonts_.body.TextWidth("MM");
    int text_x = x + term_width + gap;
    // When the window is too narrow for two columns, the description goes under its term.
    if (Right() - text_x < width_ / 2) {
      for (const std::string& line : WrapText(fonts_.bold, p.term, Right() - x)) {
        Add(x, line, true, link);
        ++out_.rows;
      }
      text_x = x + gap;
    } else {
      // A term on one line does not advance the row, so its description starts on the same row.
      Add(x, p.term, true, link);
    }
    AddWrapped(text_x, p.text, false, link);
    if (link >= 0) out_.links[static_cast<size_t>(link)].last_row = out_.rows - 1;
  }

  const HelpTopics& topics_;
  const HelpFonts& fonts_;
  int left_, width_;
  HelpLayout out_;
};

}  // namespace

// The heading is 18 px and body and bold are 15 px, each times the scale: a scale of 2 gives 36
// and 30.
HelpFonts::HelpFonts(const FaceFile& bold_file, const FaceFile& regular_file, int s)
    : scale(s), heading(bold_file, 18 * s), body(regular_file, 15 * s), bold(bold_file, 15 * s) {}

// A greedy wrap. Words are split at spaces, so runs of spaces become one. A word too wide for any
// line goes to BreakWord, which pushes its full pieces and returns the rest to start the next
// line.
std::vector<std::string> WrapText(const Font& font, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    at = end;
    const std::string joined = line.empty() ? word : line + ' ' + word;
    if (font.TextWidth(joined) <= width) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    line = BreakWord(font, word, width, lines);
  }
  if (!line.empty()) lines.push_back(line);
  // There is always at least one line, so empty text still takes one row in AddWrapped.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

HelpLayout LayOutTopic(const HelpTopic& topic, const HelpTopics& topics, const HelpFonts& fonts,
                       int left, int width) {
  return Layouter(topics, fonts, left, width).Run(topic);
}
