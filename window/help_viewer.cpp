// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help_viewer.h"

#include <algorithm>
#include <fstream>
#include <tuple>

#include "window/keys.h"

namespace {

constexpr Rgb kPaper{250, 248, 240}, kInk{0, 0, 0}, kBand{40, 40, 110}, kWhite{255, 255, 255};
constexpr Rgb kLinkInk{25, 70, 175}, kChosen{212, 224, 250}, kHint{105, 105, 105};
constexpr Rgb kFooter{238, 235, 225}, kRule{200, 196, 184};
constexpr Rgb kTrack{226, 223, 213}, kThumb{150, 150, 162}, kButton{82, 82, 150};

}  // namespace

// A file that cannot be opened leaves an empty stream, so no topics are read and the message names
// the file instead.
void HelpViewer::Open(const std::filesystem::path& file, int command, int topic, int scale) {
  std::ifstream in(file);
  Begin(in, command, topic, scale,
        in ? "" : "The help file " + file.filename().string() + " was not found.");
}

void HelpViewer::Show(std::istream& text, int command, int topic, int scale) {
  Begin(text, command, topic, scale, "");
}

void HelpViewer::Begin(std::istream& text, int command, int topic, int scale,
                       const std::string& problem) {
  scale = std::max(1, scale);
  if (!fonts_ || fonts_->scale != scale)
    fonts_ = std::make_unique<HelpFonts>(bold_, regular_, scale);
  if (!open_) {
    width_ = kHelpWidth * scale;
    height_ = kHelpHeight * scale;
  }
  problem_ = problem;
  topics_ = ReadHelpText(text);
  open_ = true;
  history_.clear();
  dragging_ = false;
  // The contents command opens topic 1; any other command opens `topic`, scrolled to its top.
  Show({command == kHelpContents ? 1 : topic, 0});
}

// ---- Layout ----

int HelpViewer::Margin() const { return 14 * scale(); }
int HelpViewer::HeaderHeight() const { return 44 * scale(); }
// The footer holds one body line plus 8 * scale of padding at the window's bottom.
int HelpViewer::FooterTop() const { return height_ - fonts_->body.LineHeight() - 8 * scale(); }

int HelpViewer::visible_rows() const {
  // With a 16-pixel line at scale 1 and height 400, room is 400 - 16 - 8 - 4 - 44 = 328, which
  // holds 20 rows.
  const int room = FooterTop() - 4 * scale() - HeaderHeight();
  return std::max(1, room / fonts_->body.LineHeight());
}

int HelpViewer::MaxScroll() const { return std::max(0, layout_.rows - visible_rows()); }

Rect HelpViewer::RowArea(int row) const {
  const int line = fonts_->body.LineHeight();
  return {0, HeaderHeight() + (row - scroll_) * line, width_, line};
}

Rect HelpViewer::ScrollTrack() const {
  const int s = scale();
  return {width_ - 14 * s, HeaderHeight(), 10 * s, FooterTop() - 4 * s - HeaderHeight()};
}

Rect HelpViewer::ScrollThumb() const {
  // A zero MaxScroll means everything fits, and returning here also keeps the division below from
  // dividing by zero.
  if (MaxScroll() == 0) return {};
  const Rect track = ScrollTrack();
  // Track 328 and 20 of 80 rows give a thumb of 82; at scroll 30 of 60 its top is (328 - 82) * 30
  // / 60 = 123 below the track's.
  const int h = std::max(16 * scale(), track.h * visible_rows() / layout_.rows);
  return {track.x, track.y + (track.h - h) * scroll_ / MaxScroll(), track.w, h};
}

Rect HelpViewer::BackButton() const {
  // The button is hidden only on the contents with no history and no problem message.
  if (topic_ == 1 && history_.empty() && problem_.empty()) return {};
  const int s = scale();
  const int w = fonts_->bold.TextWidth("< Back") + 16 * s;
  return {width_ - Margin() - w, 6 * s, w, 24 * s};
}

void HelpViewer::LayOut() {
  HelpTopic message;
  const HelpTopic* shown = &message;
  // A problem message outranks any topic, and a missing topic shows a notice; both live in
  // `message`, whose title is copied into title_ before it goes out of scope.
  if (!problem_.empty()) {
    message = {"Korvalith help", {{HelpParagraph::Kind::Text, 0, "", problem_}}};
  } else if (const auto found = topics_.find(topic_); found != topics_.end()) {
    shown = &found->second;
  } else {
    message = {"No such topic",
               {{HelpParagraph::Kind::Text, 0, "", "Press Backspace for the contents."}}};
  }
  // The text keeps a margin from the left edge and from the scroll bar.
  const int text_width = ScrollTrack().x - 2 * Margin();
  layout_ = LayOutTopic(*shown, topics_, *fonts_, Margin(), text_width);
  title_ = shown->title;
}

// ---- Moving about ----

// Wide enough for any turn of the wheel a journal may hold, not only the few steps of a hand.
void HelpViewer::ScrollTo(int64_t row) {
  // The bound depends on layout_, so the layout must be current before scrolling.
  scroll_ = static_cast<int>(std::clamp<int64_t>(row, 0, MaxScroll()));
}

void HelpViewer::Show(Place place) {
  topic_ = place.topic;
  // Link indices belong to the old layout, so the choice is cleared before the new page is laid
  // out.
  selected_ = -1;
  LayOut();
  ScrollTo(place.scroll);
}

void HelpViewer::Go(int topic) {
  // Following a link to the page already shown changes nothing and adds no history.
  if (topic == topic_) return;
  history_.push_back({topic_, scroll_});
  Show({topic, 0});
}

void HelpViewer::Back() {
  if (!history_.empty()) {
    const Place place = history_.back();
    history_.pop_back();
    Show(place);
  } else if (topic_ != 1) {
    Show({1, 0});
  }
}

void HelpViewer::ChooseNextLink() {
  const int n = static_cast<int>(layout_.links.size());
  if (n == 0) return;
  // From -1 the first link is chosen; past the last it wraps to 0.
  selected_ = (selected_ + 1) % n;
  const HelpLink& link = layout_.links[static_cast<size_t>(selected_)];
  // Scrolls only as far as needed; a link taller than the page ends with its last row at the
  // bottom, since the second test runs after the first.
  if (link.first_row < scroll_) ScrollTo(link.first_row);
  if (link.last_row >= scroll_ + visible_rows()) ScrollTo(link.last_row - visible_rows() + 1);
}

int HelpViewer::LinkAt(int x, int y) const {
  // Clicks on the header, footer or scroll bar hit no link; within a linked row the whole width
  // counts, not just its text.
  if (y < HeaderHeight() || y >= FooterTop() || x >= ScrollTrack().x) return -1;
  const int row = scroll_ + (y - HeaderHeight()) / fonts_->body.LineHeight();
  for (size_t i = 0; i < layout_.links.size(); ++i)
    if (row >= layout_.links[i].first_row && row <= layout_.links[i].last_row)
      return static_cast<int>(i);
  return -1;
}

// ---- Input ----

void HelpViewer::HandleKey(int key) {
  // Paging keeps one row of the previous page in view and never moves by less than one row.
  const int page = std::max(1, visible_rows() - 1);
  switch (key) {
    case Key::Down: ScrollTo(scroll_ + 1); break;
    case Key::Up: ScrollTo(scroll_ - 1); break;
    case Key::PageDown: ScrollTo(scroll_ + page); break;
    case Key::PageUp: ScrollTo(scroll_ - page); break;
    case Key::Home: ScrollTo(0); break;
    case Key::End: ScrollTo(MaxScroll()); break;
    case Key::Tab: ChooseNextLink(); break;
    case Key::Backspace: Back(); break;
    case Key::Return:
      if (selected_ >= 0) Go(layout_.links[static_cast<size_t>(selected_)].topic);
      break;
    default:
      if (key >= '1' && key <= '9' && topics_.count(key - '0')) Go(key - '0');
      break;
  }
}

void HelpViewer::HandleMouse(const PlatformEvent& e) {
  using T = PlatformEvent::Type;
  if (e.type == T::MouseUp) dragging_ = false;
  if (e.type == T::MouseMove && dragging_) {
    const int room = ScrollTrack().h - ScrollThumb().h;
    if (room > 0) {
      const int64_t moved = int64_t{e.y} - drag_y_;
      // Scroll follows the pointer's offset from where the drag began, rounded to the nearest row
      // in 64 bits: with room 246 and MaxScroll 60, 45 pixels give (2700 + 123) / 246 = 11.
      ScrollTo(drag_scroll_ + (moved * MaxScroll() + (moved >= 0 ? room : -room) / 2) / room);
    }
  }
  if (e.type != T::MouseDown) return;
  const Rect thumb = ScrollThumb();
  if (BackButton().Contains(e.x, e.y)) {
    Back();
  } else if (thumb.Contains(e.x, e.y)) {
    dragging_ = true;
    drag_y_ = e.y;
    drag_scroll_ = scroll_;
  } else if (!thumb.Empty() && ScrollTrack().Contains(e.x, e.y)) {
    const int page = std::max(1, visible_rows() - 1);
    ScrollTo(e.y < thumb.y ? scroll_ - page : scroll_ + page);
  } else if (const int link = LinkAt(e.x, e.y); link >= 0) {
    Go(layout_.links[static_cast<size_t>(link)].topic);
  }
}

bool HelpViewer::HandleEvent(const PlatformEvent& e) {
  using T = PlatformEvent::Type;
  if (!open_) return false;
  if (e.type == T::Close || (e.type == T::KeyDown && e.key == Key::Escape)) {
    open_ = false;
    dragging_ = false;
    return true;
  }
  // Only a change of topic, scroll, chosen link or size counts as a visible change; starting a
  // drag alone returns false.
  const auto state = [this] { return std::tuple(topic_, scroll_, selected_, width_, height_); };
  const auto before = state();
  switch (e.type) {
    case T::KeyDown: HandleKey(e.key); break;
    // Each wheel step moves three rows, a positive y moving toward the top.
    case T::Wheel: ScrollTo(scroll_ - 3 * int64_t{e.y}); break;
    case T::MouseDown:
    case T::MouseMove:
    case T::MouseUp: HandleMouse(e); break;
    case T::Resized:
      // A size with a zero or negative side is ignored; a new width rewraps the text, and the
      // scroll is then clamped to the new layout.
      if (e.x > 0 && e.y > 0) {
        // No screen is larger; a replayed journal might say otherwise.
        width_ = std::min(e.x, kHelpMaxSide);
        height_ = std::min(e.y, kHelpMaxSide);
        LayOut();
        ScrollTo(scroll_);
      }
      break;
    default: break;
  }
  return state() != before;
}

// ---- Drawing ----

Image HelpViewer::Render() const {
  const int s = scale();
  Image page(width_, height_, kPaper);
  const int line = fonts_->body.LineHeight();
  const int last_row = scroll_ + visible_rows();

  // The chosen link's band is drawn before the text so the text sits on it, and is cut to the room
  // between header and footer.
  if (selected_ >= 0) {
    const HelpLink& link = layout_.links[static_cast<size_t>(selected_)];
    const Rect top = RowArea(link.first_row), bottom = RowArea(link.last_row);
    FillCorners(page, Margin() - 4 * s, std::max(top.y, HeaderHeight()), ScrollTrack().x - 4 * s,
                std::min(bottom.y + bottom.h, FooterTop()) - 1, kChosen);
  }
  for (const HelpRun& run : layout_.runs) {
    if (run.row < scroll_ || run.row >= last_row) continue;
    const Font& font = run.bold ? fonts_->bold : fonts_->body;
    const Rgb ink = run.link >= 0 ? kLinkInk : kInk;
    const int y = RowArea(run.row).y;
    font.Draw(page, run.x, y, run.text, ink);
    if (run.link >= 0) {
      // The underline is scale pixels thick, its top 3 * scale above the bottom of the row.
      const int underline = y + line - 3 * s;
      FillCorners(page, run.x, underline, run.x + font.TextWidth(run.text) - 1, underline + s - 1,
                  ink);
    }
  }

  FillCorners(page, 0, FooterTop(), width_ - 1, height_ - 1, kFooter);
  FillCorners(page, 0, FooterTop(), width_ - 1, FooterTop() + s - 1, kRule);
  const bool contents = topic_ == 1 && problem_.empty();
  const std::string hint =
      contents ? "Tab: choose   Return: open   Esc: close" : "Backspace: back   Esc: close";
  fonts_->body.Draw(page, Margin(), FooterTop() + 4 * s, hint, kHint);

  FillCorners(page, 0, 0, width_ - 1, HeaderHeight() - 8 * s, kBand);
  fonts_->heading.Draw(page, Margin(), 6 * s, title_, kWhite);
  if (const Rect back = BackButton(); !back.Empty()) {
    FillCorners(page, back.x, back.y, back.x + back.w - 1, back.y + back.h - 1, kButton);
    fonts_->bold.Draw(page, back.x + 8 * s, back.y + (back.h - line) / 2, "< Back", kWhite);
  }

  if (const Rect thumb = ScrollThumb(); !thumb.Empty()) {
    const Rect track = ScrollTrack();
    FillCorners(page, track.x, track.y, track.x + track.w - 1, track.y + track.h - 1, kTrack);
    FillCorners(page, thumb.x, thumb.y, thumb.x + thumb.w - 1, thumb.y + thumb.h - 1, kThumb);
  }
  return page;
}
