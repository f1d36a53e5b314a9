// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "window/keys.h"

namespace {

constexpr Rgb kPanel{212, 208, 200};  // the system's face colour
constexpr Rgb kPanelText{0, 0, 0};
constexpr Rgb kShadow{128, 128, 128};
constexpr Rgb kLight{255, 255, 255};
constexpr int kBoxMargin = 8;  // black on each side of a boxed label's text

// FillCorners takes inclusive corners, hence the -1: an area {10, 20, 5, 3} inside the clip fills
// (10,20) to (14,22).
void Fill(Image& frame, const Rect& area, const Rect& clip, Rgb colour) {
  const Rect r = area.Intersect(clip);
  if (!r.Empty()) FillCorners(frame, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, colour);
}

// Text drawn through a scratch image so that it is clipped to the control, not only the frame.
void DrawText(Image& frame, const Rect& clip, const Font& font, int x, int y,
              const std::string& text, Rgb colour) {
  // The clipped part of the frame is copied into scratch, the text is drawn there with its origin
  // shifted, and the result is copied back, so glyph pixels outside the clip fall off the scratch
  // image and never reach the frame.
  const Rect r = clip.Intersect(frame.bounds());
  if (r.Empty() || text.empty()) return;
  Image scratch(r.w, r.h);
  BitBlt(scratch, 0, 0, r.w, r.h, frame, r.x, r.y, RasterOp::Copy);
  font.Draw(scratch, x - r.x, y - r.y, text, colour);
  BitBlt(frame, r.x, r.y, r.w, r.h, scratch, 0, 0, RasterOp::Copy);
}

}  // namespace

// A framed box keeps its picture one pixel in from each side, so the stored and shown images are
// two pixels smaller than the bounds in each direction.
PictureBox::PictureBox(std::string name, Rect bounds, bool framed)
    : Control(std::move(name), bounds),
      framed_(framed),
      stored_(bounds.w - (framed ? 2 : 0), bounds.h - (framed ? 2 : 0)),
      shown_(stored_) {}

// A picture of another size is copied into the top-left of a new image of the box's size: what
// overhangs is cut off. It is moved into given first, because stored_ is replaced before the copy
// reads it.
PictureBox::PictureBox(std::string name, Rect bounds, Image picture)
    : Control(std::move(name), bounds), framed_(false), stored_(std::move(picture)) {
  if (stored_.width() != bounds.w || stored_.height() != bounds.h) {
    const Image given = std::move(stored_);
    stored_ = Image(bounds.w, bounds.h);
    BitBlt(stored_, 0, 0, given.width(), given.height(), given, 0, 0, RasterOp::Copy);
  }
  shown_ = stored_;
}

// The size stays the box's, not the picture's; since shown already matches stored, nothing drawn
// is left for Refresh, so drawn_ is emptied.
void PictureBox::SetPicture(const Image& picture) {
  stored_ = Image(stored_.width(), stored_.height());
  BitBlt(stored_, 0, 0, picture.width(), picture.height(), picture, 0, 0, RasterOp::Copy);
  shown_ = stored_;
  drawn_ = {};
}

// The frame's pixel on each side comes off both dimensions.
void PictureBox::Resize(int width, int height) {
  stored_ = Image(width - 2 * inset(), height - 2 * inset());
  shown_ = stored_;
  drawn_ = {};
}

// Only rows whose bytes differ (three per pixel) are copied, and the returned band runs from the
// first changed row to the last at the full clipped width, unchanged rows between included: rows 5
// and 9 changing within {0, 0, 100, 20} give {0, 5, 100, 5}.
Rect PictureBox::CopyStoredToShown(const Rect& area) {
  const Rect r = area.Intersect(stored_.bounds());
  const size_t bytes = static_cast<size_t>(r.w) * 3;
  int first = -1, last = -1;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const uint8_t* from = stored_.Row(y) + r.x * 3;
    uint8_t* to = shown_.Row(y) + r.x * 3;
    if (std::memcmp(from, to, bytes) == 0) continue;
    std::memcpy(to, from, bytes);
    if (first < 0) first = y;
    last = y;
  }
  if (first < 0) return {};
  return {r.x, first, r.w, last - first + 1};
}

// A framed box fills its whole bounds black first, and the picture inset by one pixel then covers
// all but that one-pixel border.
void PictureBox::Compose(Image& frame, const Rect& clip) const {
  const Rect b = bounds();
  if (framed_) Fill(frame, b, clip, {0, 0, 0});
  const Rect inner{b.x + inset(), b.y + inset(), shown_.width(), shown_.height()};
  const Rect r = inner.Intersect(clip);
  if (r.Empty()) return;
  // The source offset turns frame coordinates back into the picture's own.
  BitBlt(frame, r.x, r.y, r.w, r.h, shown_, r.x - inner.x, r.y - inner.y, RasterOp::Copy);
}

Label::Label(std::string name, Rect bounds, const Font& font, Rgb colour, LabelLook look,
             std::string caption)
    : Control(std::move(name), bounds),
      font_(font),
      colour_(colour),
      look_(look),
      caption_(std::move(caption)) {}

// The caption is centred both ways. The Boxed look's black box reaches kBoxMargin beyond the text
// on each side but is clipped to the bounds within the clip, as the text is.
void Label::Compose(Image& frame, const Rect& clip) const {
  const Rect b = bounds();
  const Rect area = b.Intersect(clip);
  if (look_ == LabelLook::SystemPanel) Fill(frame, b, clip, kPanel);
  const int width = font_.TextWidth(caption_);
  const int x = b.x + (b.w - width) / 2;
  if (look_ == LabelLook::Boxed)
    Fill(frame, {x - kBoxMargin, b.y, width + 2 * kBoxMargin, b.h}, area, {0, 0, 0});
  const int y = b.y + (b.h - font_.LineHeight()) / 2;
  DrawText(frame, area, font_, x, y, caption_, colour_);
}

TextBox::TextBox(std::string name, Rect bounds, const Font& font, Rgb colour)
    : Control(std::move(name), bounds), font_(font), colour_(colour) {}

void TextBox::set_text(std::string text) {
  text_ = std::move(text);
  caret_ = text_.size();
}

// The handler gets the character by reference and may change it first; only printable ASCII
// 32..126 is inserted, so a 0 it sets, or the '\r' that Return types, reaches the handler but
// never the text. The caret moves past each inserted character.
void TextBox::Type(char ch) {
  if (on_key_press) on_key_press(ch);
  if (ch >= 32 && ch < 127) text_.insert(caret_++, 1, ch);
}

// This override does not call Control::KeyDown, so a text box never runs on_key_down. Every branch
// keeps the caret within 0..text size.
void TextBox::KeyDown(int key) {
  switch (key) {
    case Key::Backspace:
      if (caret_ > 0) text_.erase(--caret_, 1);
      break;
    case Key::Delete:
      if (caret_ < text_.size()) text_.erase(caret_, 1);
      break;
    case Key::Left:
      if (caret_ > 0) --caret_;
      break;
    case Key::Right:
      if (caret_ < text_.size()) ++caret_;
      break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = text_.size(); break;
    case Key::Return: Type('\r'); break;
    default: break;
  }
}

// The caret stands one pixel after the width of the text before it, is two pixels wide and inset
// four rows from the top and bottom of the line, and is drawn only while the box has focus.
void TextBox::Compose(Image& frame, const Rect& clip) const {
  const Rect b = bounds();
  const Rect area = b.Intersect(clip);
  Fill(frame, b, clip, {0, 0, 0});
  const int width = font_.TextWidth(text_);
  const int x = b.x + (b.w - width) / 2;
  const int y = b.y + (b.h - font_.LineHeight()) / 2;
  DrawText(frame, area, font_, x, y, text_, colour_);
  const int caret_x = x + font_.TextWidth(text_.substr(0, caret_)) + 1;
  if (focused()) Fill(frame, {caret_x, y + 4, 2, font_.LineHeight() - 8}, area, colour_);
}

OptionButton::OptionButton(std::string name, Rect bounds, const Font& font, std::string caption)
    : Control(std::move(name), bounds), font_(font), caption_(std::move(caption)) {}

// Ring pixels between 4.5 and 5.5 from the centre are shadow above the centre row and light below
// it, the inside is light, and a selected button gets a dot of radius 2.2 in the text colour; the
// caption starts 16 pixels in.
void OptionButton::Compose(Image& frame, const Rect& clip) const {
  const Rect b = bounds();
  const Rect area = b.Intersect(clip);
  Fill(frame, b, clip, kPanel);
  // A round button 11 pixels across at the left, a dot when selected.
  const int cx = b.x + 7, cy = b.y + b.h / 2;
  for (int y = cy - 6; y <= cy + 6; ++y)
    for (int x = cx - 6; x <= cx + 6; ++x) {
      const double d = std::hypot(x - cx, y - cy);
      if (!area.Contains(x, y)) continue;
      if (d <= 5.5) frame.Set(x, y, d > 4.5 ? (y < cy ? kShadow : kLight) : kLight);
      if (selected_ && d <= 2.2) frame.Set(x, y, kPanelText);
    }
  DrawText(frame, area, font_, b.x + 16, b.y + (b.h - font_.LineHeight()) / 2, caption_,
           kPanelText);
}

OptionGroup::OptionGroup(std::vector<OptionButton*> buttons) : buttons_(std::move(buttons)) {}

// An index outside the group clears every button, and the handler runs even when the selection
// does not change.
void OptionGroup::Select(int index) {
  for (size_t i = 0; i < buttons_.size(); ++i)
    buttons_[i]->selected_ = static_cast<int>(i) == index;
  if (on_select) on_select(index);
}

// The first selected button counts, by its position in the group.
int OptionGroup::selected() const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->selected_) return static_cast<int>(i);
  return -1;
}

Slider::Slider(std::string name, Rect bounds, int minimum, int maximum)
    : Control(std::move(name), bounds), minimum_(minimum), maximum_(maximum), value_(minimum) {}

void Slider::set_value(int value) { value_ = std::clamp(value, minimum_, maximum_); }

// The handler hears only of a real change after clamping: a +1 at the maximum does nothing.
void Slider::UserSets(int value) {
  const int before = value_;
  set_value(value);
  if (value_ != before && on_change) on_change(value_);
}

// The knob travels between 12 pixels from either end of the slider.
int Slider::KnobX() const {
  // The max(1, ...) keeps a one-value range from dividing by zero. With width 224 (travel 200),
  // range 0..1000 and value 500, the knob is at 12 + 500 * 200 / 1000 = 112 past the left edge.
  const int travel = bounds().w - 24;
  return bounds().x + 12 + (value_ - minimum_) * travel / std::max(1, maximum_ - minimum_);
}

// This inverts KnobX, with the pointer clamped to the travel and the value rounded to nearest: in
// the example above, x offset 112 gives 0 + lround(100 * 1000 / 200) = 500.
int Slider::ValueAtX(int window_x) const {
  const int travel = bounds().w - 24;
  const int offset = std::clamp(window_x - bounds().x - 12, 0, travel);
  return minimum_ + static_cast<int>(std::lround(double(offset) * (maximum_ - minimum_) / travel));
}

// Within 6 pixels of the knob a press does nothing; elsewhere it moves kPage towards the pointer,
// clamped by UserSets.
void Slider::Press(int window_x) {
  if (std::abs(window_x - KnobX()) <= 6) return;
  UserSets(value_ + (window_x > KnobX() ? kPage : -kPage));
}

void Slider::KeyDown(int key) {
  if (key == Key::Left || key == Key::Down) UserSets(value_ - 1);
  if (key == Key::Right || key == Key::Up) UserSets(value_ + 1);
}

// Returning true tells the window the slider follows the pointer for as long as the button is
// held.
bool Slider::Drag(int window_x) {
  UserSets(ValueAtX(window_x));
  return true;
}

// The track is two shadow rows over two light rows, inset 10 pixels; the 11 ticks stand at tenths
// of the same travel KnobX uses, so the knob lines up with them. The knob is a light rectangle, a
// shadow one offset by one pixel and a panel face on top, which looks raised.
void Slider::Compose(Image& frame, const Rect& clip) const {
  const Rect b = bounds();
  Fill(frame, b, clip, kPanel);
  const int track_y = b.y + b.h / 2 - 2;
  Fill(frame, {b.x + 10, track_y, b.w - 20, 2}, clip, kShadow);
  Fill(frame, {b.x + 10, track_y + 2, b.w - 20, 2}, clip, kLight);
  for (int i = 0; i <= 10; ++i) {
    const int x = b.x + 12 + i * (b.w - 24) / 10;
    Fill(frame, {x, b.y + b.h - 6, 1, 4}, clip, kPanelText);
  }
  const int kx = KnobX();
  Fill(frame, {kx - 5, b.y + 4, 11, b.h - 12}, clip, kLight);
  Fill(frame, {kx - 4, b.y + 5, 10, b.h - 13}, clip, kShadow);
  Fill(frame, {kx - 4, b.y + 5, 9, b.h - 14}, clip, kPanel);
}

// The bounds are the box spanning both endpoints, made width rows deep and centred on the upper y,
// and Compose fills all of it: (10,50) to (100,50) with width 3 gives {10, 49, 91, 3}.
Line::Line(std::string name, int x1, int y1, int x2, int y2, int width, Rgb colour)
    : Control(std::move(name), {std::min(x1, x2), std::min(y1, y2) - width / 2,
                                std::abs(x2 - x1) + 1, std::abs(y2 - y1) + width}),
      colour_(colour) {}

void Line::Compose(Image& frame, const Rect& clip) const { Fill(frame, bounds(), clip, colour_); }
