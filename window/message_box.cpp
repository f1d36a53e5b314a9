// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/message_box.h"

#include <algorithm>
#include <sstream>

#include "window/backend.h"
#include "window/keys.h"

namespace {

constexpr Rgb kFace{212, 208, 200};
constexpr Rgb kTitleBar{10, 36, 106};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kShadow{128, 128, 128};
constexpr int kTextWidth = 420;
constexpr int kButtonW = 90, kButtonH = 28;

// Greedy wrap: each whitespace-separated word joins the current line unless the joined line would
// be wider than kTextWidth pixels, in which case the line is kept and the word starts the next
// one. A single word wider than kTextWidth still stands alone on its line, and empty or all-blank
// text gives no lines.
std::vector<std::string> Wrap(const std::string& text, const Font& font) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && font.TextWidth(longer) > kTextWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Width and height become an inclusive corner pair, so a rect 90 wide at x fills x to x+89; an
// empty rect draws nothing.
void Box(Image& frame, const Rect& r, Rgb colour) {
  if (!r.Empty()) FillCorners(frame, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, colour);
}

// Each fill covers part of the one before it. Black stays on the right column and bottom row,
// white on the top row and left column, and grey one pixel inside the right and bottom edges, with
// the face colour filling the rest.
void Raised(Image& frame, const Rect& r) {
  Box(frame, r, kBlack);
  Box(frame, {r.x, r.y, r.w - 1, r.h - 1}, kWhite);
  Box(frame, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kShadow);
  Box(frame, {r.x + 1, r.y + 1, r.w - 3, r.h - 3}, kFace);
}

}  // namespace

MessageBoxState::MessageBoxState(std::string text, std::string title, MessageIcon icon,
                                 MessageButtons buttons, const Font& title_font,
                                 const Font& text_font)
    : title_(std::move(title)),
      lines_(Wrap(text, text_font)),
      icon_(icon),
      buttons_(buttons),
      title_font_(title_font),
      text_font_(text_font) {
  // The text is drawn 68 pixels in, to the right of the icon, so each line needs 76 more than its
  // own width. For example, a 300-pixel line gives 376 and a width of 400; the width is never
  // under two buttons with their spacing, nor under 240.
  int widest = title_font_.TextWidth(title_) + 20;
  for (const auto& line : lines_) widest = std::max(widest, text_font_.TextWidth(line) + 76);
  const int w = std::max({widest + 24, 2 * kButtonW + 60, 240});
  // Title bar 24, gap 20, text block at least 40 (the icon's height), gap 20, the button row and
  // 16 below it; for example, three lines of 16 pixels give 24+20+48+20+28+16 = 156.
  const int h = 24 + 20 + std::max(40, static_cast<int>(lines_.size()) * text_font_.LineHeight()) +
                20 + kButtonH + 16;
  // Centred on the client area; a box larger than the client gets negative coordinates.
  bounds_ = {(kClientWidth - w) / 2, (kClientHeight - h) / 2, w, h};
}

MessageAnswer MessageBoxState::AnswerOf(int button) const {
  // With one button every answer is Ok; otherwise button 0 means Yes and any other button means
  // No.
  if (buttons_ == MessageButtons::Ok) return MessageAnswer::Ok;
  return button == 0 ? MessageAnswer::Yes : MessageAnswer::No;
}

void MessageBoxState::Key(int key) {
  if (key == Key::Return || key == ' ') answer_ = AnswerOf(selected_);
  if (key == Key::Escape)
    answer_ = buttons_ == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
  // With one button the modulo keeps the selection at 0; with two, Left and Right both simply
  // toggle it.
  if (key == Key::Left || key == Key::Right || key == Key::Tab)
    selected_ = (selected_ + 1) % ButtonCount();
}

Rect MessageBoxState::ButtonRect(int button) const {
  const int count = ButtonCount();
  // Buttons are spaced 12 pixels apart and centred as a group. For example, two buttons take 192
  // pixels, so in a 400-wide box at x 0 they start at 104 and 206.
  const int total = count * kButtonW + (count - 1) * 12;
  const int x = bounds_.x + (bounds_.w - total) / 2 + button * (kButtonW + 12);
  return {x, bounds_.y + bounds_.h - kButtonH - 14, kButtonW, kButtonH};
}

int MessageBoxState::ButtonAt(int x, int y) const {
  for (int b = 0; b < ButtonCount(); ++b)
    if (ButtonRect(b).Contains(x, y)) return b;
  return -1;
}

void MessageBoxState::Press(int x, int y) {
  // A press off every button sets pressed_ to -1, so the release that follows answers nothing.
  pressed_ = ButtonAt(x, y);
  if (pressed_ >= 0) selected_ = pressed_;
}

void MessageBoxState::Release(int x, int y) {
  // Both the press and the release must fall on the same button; pressed_ is cleared whatever
  // happens.
  if (pressed_ >= 0 && ButtonAt(x, y) == pressed_) answer_ = AnswerOf(pressed_);
  pressed_ = -1;
}

void MessageBoxState::Compose(Image& frame) const {
  Raised(frame, bounds_);
  Box(frame, {bounds_.x + 3, bounds_.y + 3, bounds_.w - 6, 22}, kTitleBar);
  title_font_.Draw(frame, bounds_.x + 8, bounds_.y + 3 + (22 - title_font_.LineHeight()) / 2,
                   title_, kWhite);

  // The icon: a round badge with a letter, in the colours people know from such boxes.
  const int cx = bounds_.x + 36, cy = bounds_.y + 64;
  const Rgb badge = icon_ == MessageIcon::Error ? Rgb{200, 20, 20} : Rgb{20, 60, 200};
  // A disc of radius 16 (x²+y² ≤ 256); points outside the frame are skipped.
  for (int y = -16; y <= 16; ++y)
    for (int x = -16; x <= 16; ++x)
      if (x * x + y * y <= 256 && frame.bounds().Contains(cx + x, cy + y))
        frame.Set(cx + x, cy + y, badge);
  const char* mark = icon_ == MessageIcon::Error ? "X" : icon_ == MessageIcon::Question ? "?" : "i";
  title_font_.Draw(frame, cx - title_font_.TextWidth(mark) / 2, cy - title_font_.LineHeight() / 2,
                   mark, kWhite);

  int y = bounds_.y + 44;
  for (const auto& line : lines_) {
    text_font_.Draw(frame, bounds_.x + 68, y, line, kBlack);
    y += text_font_.LineHeight();
  }
  for (int b = 0; b < ButtonCount(); ++b) {
    const Rect r = ButtonRect(b);
    Raised(frame, r);
    // The selected button gets dotted lines, every other pixel, four pixels inside its top and
    // bottom edges.
    if (b == selected_) {
      for (int x = r.x + 4; x < r.x + r.w - 4; x += 2) {
        frame.Set(x, r.y + 4, kBlack);
        frame.Set(x, r.y + r.h - 5, kBlack);
      }
    }
    const char* words = buttons_ == MessageButtons::Ok ? "OK" : b == 0 ? "Yes" : "No";
    text_font_.Draw(frame, r.x + (r.w - text_font_.TextWidth(words)) / 2,
                    r.y + (r.h - text_font_.LineHeight()) / 2, words, kBlack);
  }
}
