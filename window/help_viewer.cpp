#include "window/help_viewer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "window/keys.h"

namespace {

constexpr int kMargin = 14, kTitleHeight = 44, kLineHeight = 20;
constexpr int kVisibleLines = (kHelpHeight - kTitleHeight - kMargin) / kLineHeight;

}  // namespace

void HelpViewer::Open(const std::filesystem::path& file, int command, int topic) {
  std::ifstream in(file);
  Show(in, command, topic);
  if (!in.is_open()) problem_ = "The help file " + file.filename().string() + " was not found.";
}

void HelpViewer::Show(std::istream& text, int command, int topic) {
  topics_.clear();
  problem_.clear();
  std::string line;
  Topic* current = nullptr;
  while (std::getline(text, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line[0] == '#' && std::isdigit(static_cast<unsigned char>(line[1]))) {
      char* rest = nullptr;
      const int number = static_cast<int>(std::strtol(line.c_str() + 1, &rest, 10));
      current = &topics_[number];
      current->title = std::string(rest + (*rest == ' ' ? 1 : 0));
    } else if (current) {
      current->lines.push_back(line);
    }
  }
  open_ = true;
  Go(command == kHelpContents ? 1 : topic);
}

void HelpViewer::Go(int topic) {
  topic_ = topic;
  scroll_ = 0;
}

int HelpViewer::LineAtY(int y) const {
  if (y < kTitleHeight) return -1;
  return scroll_ + (y - kTitleHeight) / kLineHeight;
}

bool HelpViewer::HandleEvent(const PlatformEvent& e) {
  using T = PlatformEvent::Type;
  const auto found = topics_.find(topic_);
  const int lines = found == topics_.end() ? 0 : static_cast<int>(found->second.lines.size());
  const int before_topic = topic_, before_scroll = scroll_;
  // Wide enough for any turn of the wheel a journal may hold, not only the few steps of a hand.
  auto scroll_by = [&](int64_t n) {
    scroll_ =
        static_cast<int>(std::clamp<int64_t>(scroll_ + n, 0, std::max(0, lines - kVisibleLines)));
  };
  if (e.type == T::Close || (e.type == T::KeyDown && e.key == Key::Escape)) {
    open_ = false;
    return true;
  }
  if (e.type == T::KeyDown) {
    if (e.key == Key::Down) scroll_by(1);
    if (e.key == Key::Up) scroll_by(-1);
    if (e.key == Key::PageDown) scroll_by(kVisibleLines);
    if (e.key == Key::PageUp) scroll_by(-kVisibleLines);
    if (e.key == Key::Backspace || e.key == Key::Home) Go(1);
    if (e.key >= '1' && e.key <= '9' && topics_.count(e.key - '0')) Go(e.key - '0');
  }
  if (e.type == T::Wheel) scroll_by(-3 * int64_t{e.y});
  if (e.type == T::MouseDown && found != topics_.end()) {
    // A contents line that starts with a topic number opens that topic.
    const int line = LineAtY(e.y);
    if (line >= 0 && line < lines) {
      const int number = std::atoi(found->second.lines[static_cast<size_t>(line)].c_str());
      if (number > 0 && topics_.count(number)) Go(number);
    }
  }
  return topic_ != before_topic || scroll_ != before_scroll;
}

Image HelpViewer::Render(const Font& heading, const Font& body) const {
  Image page(kHelpWidth, kHelpHeight, {250, 248, 240});
  FillCorners(page, 0, 0, kHelpWidth - 1, kTitleHeight - 8, {40, 40, 110});
  const auto found = topics_.find(topic_);
  const std::string title = !problem_.empty()        ? "Korvalith help"
                            : found == topics_.end() ? "No such topic"
                                                     : found->second.title;
  heading.Draw(page, kMargin, 6, title, {255, 255, 255});
  if (!problem_.empty()) {
    body.Draw(page, kMargin, kTitleHeight, problem_, {0, 0, 0});
    return page;
  }
  if (found == topics_.end()) {
    body.Draw(page, kMargin, kTitleHeight, "Press Backspace for the contents.", {0, 0, 0});
    return page;
  }
  const auto& lines = found->second.lines;
  for (int i = 0; i < kVisibleLines && scroll_ + i < static_cast<int>(lines.size()); ++i)
    body.Draw(page, kMargin, kTitleHeight + i * kLineHeight,
              lines[static_cast<size_t>(scroll_ + i)], {0, 0, 0});
  body.Draw(page, kMargin, kHelpHeight - kLineHeight, "Backspace: contents   Esc: close",
            {110, 110, 110});
  return page;
}
