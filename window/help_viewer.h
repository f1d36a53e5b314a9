// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help viewer: a second window showing the help file at its contents or at one topic,
// wrapped to the window's width and drawn at the game's scale. It scrolls, follows the
// contents' links and goes back the way it came.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "window/backend.h"
#include "window/help_layout.h"
#include "window/help_text.h"
#include "window/image.h"

inline constexpr int kHelpContents = 11;  // the viewer's command: show the contents
inline constexpr int kHelpTopic = 1;      // show the topic with the given number
// The viewer's size when it opens, and the least it can be made, at scale 1.
inline constexpr int kHelpWidth = 480, kHelpHeight = 400;
inline constexpr int kHelpMinWidth = 360, kHelpMinHeight = 200;
inline constexpr int kHelpMaxSide = 8192;

class HelpViewer {
 public:
  // The faces' files outlive the viewer.
  HelpViewer(const FaceFile& bold, const FaceFile& regular) : bold_(bold), regular_(regular) {}

  // Reads the file again and shows the command's page, at `scale` times the size of scale 1
  // (the window keeps the size it has while it stays open).
  void Open(const std::filesystem::path& file, int command, int topic, int scale);
  // The same, for a help text read from `text`.
  void Show(std::istream& text, int command, int topic, int scale);
  void Close() { open_ = false; }
  bool open() const { return open_; }
  int topic() const { return topic_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int scale() const { return fonts_ ? fonts_->scale : 1; }
  const HelpLayout& layout() const { return layout_; }
  int first_row() const { return scroll_; }
  int visible_rows() const;
  int selected_link() const { return selected_; }
  // Where a row of the layout is drawn, in the page's pixels.
  Rect RowArea(int row) const;
  Rect ScrollThumb() const;  // empty while everything fits
  Rect BackButton() const;   // empty on the contents reached without a way back

  // Keys and the mouse while the viewer has the focus: Up, Down, PageUp, PageDown, Home, End,
  // the wheel and the scroll bar scroll; Tab chooses a link and Return follows it; a click
  // follows a link; a digit opens that topic; Backspace or the Back button goes back;
  // Escape closes. A Resized event carries the window's new size. Returns whether the page
  // looks different.
  bool HandleEvent(const PlatformEvent& e);
  Image Render() const;

 private:
  void Begin(std::istream& text, int command, int topic, int scale, const std::string& problem);
  struct Place {
    int topic = 1, scroll = 0;
  };
  void Go(int topic);
  void Back();
  void Show(Place place);
  void LayOut();
  void ScrollTo(int64_t row);
  void ChooseNextLink();
  int MaxScroll() const;
  int HeaderHeight() const;
  int FooterTop() const;
  int Margin() const;
  Rect ScrollTrack() const;
  int LinkAt(int x, int y) const;
  void HandleKey(int key);
  void HandleMouse(const PlatformEvent& e);

  const FaceFile& bold_;
  const FaceFile& regular_;
  HelpTopics topics_;
  std::string problem_;  // shown instead of topics when the file cannot be read
  std::string title_;
  std::unique_ptr<HelpFonts> fonts_;
  HelpLayout layout_;
  std::vector<Place> history_;
  bool open_ = false;
  int topic_ = 1;
  int scroll_ = 0;
  int selected_ = -1;
  int width_ = kHelpWidth, height_ = kHelpHeight;
  bool dragging_ = false;
  int drag_y_ = 0, drag_scroll_ = 0;
};
