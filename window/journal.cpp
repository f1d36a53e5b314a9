// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/journal.h"

#include <array>
#include <sstream>
#include <utility>

#include "window/hex_text.h"

namespace {

using T = PlatformEvent::Type;

// Formatting and parsing share this table, so each listed type's word reads back as that type.
constexpr std::array<std::pair<T, const char*>, 14> kEventWords = {{
    {T::KeyDown, "key-down"},
    {T::KeyUp, "key-up"},
    {T::Char, "char"},
    {T::MouseDown, "mouse-down"},
    {T::RightMouseDown, "right-mouse-down"},
    {T::MouseUp, "mouse-up"},
    {T::MouseMove, "mouse-move"},
    {T::Wheel, "wheel"},
    {T::Exposed, "exposed"},
    {T::Resized, "resized"},
    {T::Close, "close"},
    {T::FocusLost, "focus-lost"},
    {T::Dropped, "dropped"},
    {T::Pasted, "pasted"},
}};

enum class Values { None, Key, Char, Point, Steps, Text };

// Resized reuses Point for the new width and height; Wheel keeps only y, its steps.
Values ValuesOf(T type) {
  switch (type) {
    case T::KeyDown:
    case T::KeyUp: return Values::Key;
    case T::Char: return Values::Char;
    case T::MouseDown:
    case T::RightMouseDown:
    case T::MouseUp:
    case T::MouseMove:
    case T::Resized: return Values::Point;
    case T::Wheel: return Values::Steps;
    case T::Dropped:
    case T::Pasted: return Values::Text;
    default: return Values::None;
  }
}

}  // namespace

bool IsJournalText(const std::string& text) {
  // Printable ASCII only and at least one character, so an answer never holds a line break and the
  // parser's getline takes it back whole.
  if (text.empty()) return false;
  for (char c : text)
    if (c < ' ' || c > '~') return false;
  return true;
}

std::string FormatJournalEntry(const JournalEntry& entry) {
  std::ostringstream out;
  // Every line starts with the pump count and a word: a press at (10, 20) in pump 7 gives "7
  // mouse-down 10 20", or "7 help mouse-down 10 20" in the help window.
  out << entry.pump << ' ';
  if (entry.kind == JournalEntry::Kind::Answer) {
    out << "answer " << entry.answer;
    return out.str();
  }
  if (entry.kind == JournalEntry::Kind::Input) {
    // Hex keeps any bytes, spaces and line breaks included, inside one word.
    out << "input " << ToHex(entry.answer);
    return out.str();
  }
  if (entry.kind != JournalEntry::Kind::Event) {
    out << (entry.kind == JournalEntry::Kind::Wake ? "wake " : "stall ") << entry.micros;
    return out.str();
  }
  const PlatformEvent& e = entry.event;
  if (e.window == WindowId::Help) out << "help ";
  for (const auto& [type, word] : kEventWords)
    if (type == e.type) out << word;
  switch (ValuesOf(e.type)) {
    case Values::Key: out << ' ' << e.key; break;
    // Written as 0 to 255 so negative chars survive: a char of -23 is written 233, which the
    // parser range-checks and casts back.
    case Values::Char: out << ' ' << static_cast<int>(static_cast<unsigned char>(e.ch)); break;
    case Values::Point: out << ' ' << e.x << ' ' << e.y; break;
    case Values::Steps: out << ' ' << e.y; break;
    case Values::Text: out << ' ' << ToHex(e.text); break;
    case Values::None: break;
  }
  return out.str();
}

std::optional<JournalEntry> ParseJournalEntry(const std::string& line) {
  std::istringstream in(line);
  JournalEntry entry;
  std::string word;
  // Pump counts below 1, and lines without a word after the count, are refused.
  if (!(in >> entry.pump >> word) || entry.pump < 1) return std::nullopt;
  if (word == "answer") {
    entry.kind = JournalEntry::Kind::Answer;
    in.get();  // the space before the text
    // The answer runs to the end of the line, spaces included; this branch returns before the
    // trailing-word check below.
    std::getline(in, entry.answer);
    if (!IsJournalText(entry.answer)) return std::nullopt;
    return entry;
  }
  if (word == "input") {
    entry.kind = JournalEntry::Kind::Input;
    std::string hex;
    if (!(in >> hex)) in.clear();  // nothing was read
    const std::optional<std::string> bytes = FromHex(hex);
    if (!bytes) return std::nullopt;
    entry.answer = *bytes;
  } else if (word == "wake" || word == "stall") {
    entry.kind = word == "wake" ? JournalEntry::Kind::Wake : JournalEntry::Kind::Stall;
    if (!(in >> entry.micros)) return std::nullopt;
  } else {
    PlatformEvent& e = entry.event;
    // The help prefix is one word before the event's own word.
    if (word == "help") {
      e.window = WindowId::Help;
      if (!(in >> word)) return std::nullopt;
    }
    bool known = false;
    for (const auto& [type, name] : kEventWords)
      if (word == name) {
        e.type = type;
        known = true;
      }
    if (!known) return std::nullopt;
    int ch = 0;
    switch (ValuesOf(e.type)) {
      case Values::Key: in >> e.key; break;
      case Values::Char:
        in >> ch;
        if (ch < 0 || ch > 255) return std::nullopt;
        e.ch = static_cast<char>(ch);
        break;
      case Values::Point: in >> e.x >> e.y; break;
      case Values::Steps: in >> e.y; break;
      case Values::Text: {
        std::string hex;
        if (!(in >> hex)) in.clear();  // an empty clipboard's paste
        const std::optional<std::string> text = FromHex(hex);
        if (!text) return std::nullopt;
        e.text = *text;
        break;
      }
      case Values::None: break;
    }
    // Catches missing or non-numeric values, such as "4 key-down" with no key.
    if (in.fail()) return std::nullopt;
  }
  // Any further word fails the line: "3 wheel 2 9" is refused.
  if (in >> word) return std::nullopt;  // more than an entry holds
  return entry;
}
