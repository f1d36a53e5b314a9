// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input as the game takes it: one queue of commands in the order they came, each with its time
// on the game's clock. Every way in (keys, the pad, presses on the field, the menu's buttons)
// adds to it, and the game's loops take one command at a time, so nothing typed ahead is merged,
// reordered or lost.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

struct Command {
  enum class Kind {
    Key,         // key: the game's key code, pressed (a repeat of a held arrow is no command)
    FieldPress,  // x, y: a press on the playing surface, in its pixels
    MenuButton,  // button: the index of the title menu's button clicked
    Paste,       // text: the clipboard's whole text, on Ctrl+V
    FieldDrag,   // x, y: where the pointer went with the press held (only where a screen asks)
    FieldRightPress,  // x, y: a press of the right button (only where a screen asks)
    Char,        // key: a typed character (only where a screen asks for them)
  };
  Kind kind = Kind::Key;
  int key = 0;
  int x = 0, y = 0;
  int64_t at = 0;  // when it came, on the game's clock
  int button = 0;
  std::string text = {};
};

class CommandQueue {
 public:
  void Push(const Command& c) { commands_.push_back(c); }
  // The oldest command, taken out of the queue; nothing when none waits.
  std::optional<Command> Take() {
    if (commands_.empty()) return std::nullopt;
    Command c = commands_.front();
    commands_.pop_front();
    return c;
  }
  // The key of the oldest command, taken; 0 when none waits or it is no key.
  int TakeKey() {
    const std::optional<Command> c = Take();
    return c && c->kind == Command::Kind::Key ? c->key : 0;
  }
  void Clear() { commands_.clear(); }
  // Takes back the newest commands when they are `chars` typed one by one, as the desktop
  // types a paste before it hands over the whole text; tells whether they were.
  bool DropTyped(const std::string& chars) {
    if (chars.empty() || chars.size() > commands_.size()) return false;
    const size_t first = commands_.size() - chars.size();
    for (size_t i = 0; i < chars.size(); ++i) {
      const Command& c = commands_[first + i];
      if (c.kind != Command::Kind::Char || c.key != static_cast<unsigned char>(chars[i]))
        return false;
    }
    commands_.resize(first);
    return true;
  }
  bool empty() const { return commands_.empty(); }

 private:
  std::deque<Command> commands_;
};
