#pragma once
// The help viewer: a second window showing the help file, a plain text of numbered topics
// ("#2 Playing" starts topic 2), at its contents or at one topic.

#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "window/backend.h"
#include "window/font.h"
#include "window/image.h"

inline constexpr int kHelpContents = 11;  // the viewer's command: show the contents
inline constexpr int kHelpTopic = 1;      // show the topic with the given number
inline constexpr int kHelpWidth = 480, kHelpHeight = 400;

class HelpViewer {
 public:
  void Open(const std::filesystem::path& file, int command, int topic);
  // Opens on the help text read from `text`.
  void Show(std::istream& text, int command, int topic);
  void Close() { open_ = false; }
  bool open() const { return open_; }
  int topic() const { return topic_; }

  // Keys and the mouse while the viewer has the focus: Up and Down and the wheel scroll,
  // a digit or a click on a contents line opens that topic, Backspace goes back to the
  // contents, Escape closes. Returns whether the page changed.
  bool HandleEvent(const PlatformEvent& e);
  Image Render(const Font& heading, const Font& body) const;

 private:
  struct Topic {
    std::string title;
    std::vector<std::string> lines;
  };
  void Go(int topic);
  int LineAtY(int y) const;

  std::map<int, Topic> topics_;
  std::string problem_;  // shown instead of topics when the file cannot be read
  bool open_ = false;
  int topic_ = 1;
  int scroll_ = 0;
};
