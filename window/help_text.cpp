// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help_text.h"

#include <cctype>
#include <cstdlib>

namespace {

using Kind = HelpParagraph::Kind;

// Only a '#' directly followed by a digit starts a topic; "#" alone or "# note" stays text.
bool IsTopicLine(const std::string& line) {
  return line.size() > 1 && line[0] == '#' && std::isdigit(static_cast<unsigned char>(line[1]));
}

void Append(std::string& text, const std::string& more) {
  if (!text.empty() && !more.empty()) text += ' ';
  text += more;
}

// Folds one line of a topic into its paragraphs. `column` is where the text of the last
// bullet or row starts in the file, so that a line indented to it continues that paragraph.
void AddLine(std::vector<HelpParagraph>& paragraphs, int& column, const std::string& line) {
  // A blank line adds one Gap, and only after another kind of paragraph, so runs of blank lines
  // collapse and no topic starts with a Gap.
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) {
    if (!paragraphs.empty() && paragraphs.back().kind != Kind::Gap)
      paragraphs.push_back({Kind::Gap, 0, "", ""});
    return;
  }
  const int indent = static_cast<int>(first);
  const std::string rest = line.substr(first, line.find_last_not_of(' ') + 1 - first);
  HelpParagraph* last = paragraphs.empty() ? nullptr : &paragraphs.back();
  // A deeper line joins the last bullet or row if it reaches that paragraph's text column, one
  // space short allowed: after "  - Move it" (column 4), "    along" joins it.
  const bool continues = last && (last->kind == Kind::Bullet || last->kind == Kind::Row) &&
                         indent > last->indent && indent >= column - 1;
  if (indent > 0 && rest.compare(0, 2, "- ") == 0) {
    paragraphs.push_back({Kind::Bullet, indent, "", rest.substr(2)});
    column = indent + 2;
  } else if (continues) {
    Append(last->text, rest);
  } else if (const size_t gap = rest.find("  "); indent > 0 && gap != std::string::npos) {
    const size_t text_start = rest.find_first_not_of(' ', gap);
    paragraphs.push_back({Kind::Row, indent, rest.substr(0, gap), rest.substr(text_start)});
    column = indent + static_cast<int>(text_start);
  } else if (last && last->kind == Kind::Text && last->indent == indent) {
    Append(last->text, rest);
  } else {
    paragraphs.push_back({Kind::Text, indent, "", rest});
  }
}

}  // namespace

HelpTopics ReadHelpText(std::istream& in) {
  HelpTopics topics;
  HelpTopic* current = nullptr;
  int column = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (char& c : line)
      if (c == '\t') c = ' ';
    if (IsTopicLine(line)) {
      char* rest = nullptr;
      const long number = std::strtol(line.c_str() + 1, &rest, 10);
      // Numbers outside 1 to 9999, including ones strtol saturates, clear the current topic, so
      // lines are dropped until the next valid topic line; a repeated number starts its topic
      // afresh.
      if (number <= 0 || number > 9999) {
        current = nullptr;
        continue;
      }
      current = &topics[static_cast<int>(number)];
      *current = HelpTopic{};
      // For "#2 Playing", rest points at " Playing" and one leading space is dropped.
      current->title = std::string(rest + (*rest == ' ' ? 1 : 0));
    } else if (current) {
      AddLine(current->paragraphs, column, line);
    }
  }
  for (auto& [number, topic] : topics)
    if (!topic.paragraphs.empty() && topic.paragraphs.back().kind == Kind::Gap)
      topic.paragraphs.pop_back();
  return topics;
}

int LinkedTopic(const HelpParagraph& p, const HelpTopics& topics) {
  if (p.kind != Kind::Row || p.term.empty()) return 0;
  for (char c : p.term)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  // More than four digits yields 0 before atoi could overflow; ReadHelpText never stores topic 0,
  // so such a row links nowhere.
  const int number = p.term.size() > 4 ? 0 : std::atoi(p.term.c_str());
  return topics.count(number) ? number : 0;
}
