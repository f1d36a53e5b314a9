// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A modal message box drawn inside the game window: text, title, icon, and OK or Yes and No.

#include <string>
#include <vector>

#include "window/font.h"
#include "window/image.h"

enum class MessageIcon { Information, Question, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { None, Ok, Yes, No };

class MessageBoxState {
 public:
  MessageBoxState(std::string text, std::string title, MessageIcon icon, MessageButtons buttons,
                  const Font& title_font, const Font& text_font);

  MessageAnswer answer() const { return answer_; }
  // Return answers the default button (the first), Escape answers No or OK; Left, Right and
  // Tab move the choice.
  void Key(int key);
  void Press(int x, int y);    // a mouse button went down
  void Release(int x, int y);  // and up: a click answers when both were on the same button
  void Compose(Image& frame) const;
  // Where button `button` (0 the first, the default) stands on the window.
  Rect ButtonRect(int button) const;

 private:
  int ButtonCount() const { return buttons_ == MessageButtons::Ok ? 1 : 2; }
  MessageAnswer AnswerOf(int button) const;
  int ButtonAt(int x, int y) const;

  std::string title_;
  std::vector<std::string> lines_;
  MessageIcon icon_;
  MessageButtons buttons_;
  const Font& title_font_;
  const Font& text_font_;
  Rect bounds_;
  int selected_ = 0;
  int pressed_ = -1;
  MessageAnswer answer_ = MessageAnswer::None;
};
