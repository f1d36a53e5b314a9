// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The session journal's entries. Every input event that reaches the game is written with the
// PumpEvents call that handled it, and so is every point where the game's clock was set from
// the system's (after a wait, after a stall): those are all that differ between two runs of the
// same session. Fed back to the same calls, they make the game run exactly as recorded.
//
// One entry per line: the call's number, a word, its values.
//   1 wake 0            the clock after a wait: microseconds since the session began
//   9000 stall 1200000  the clock started anew after a stall
//   812 key-down 40     an event: key-down, key-up (key code), char (character code),
//   812 char 65           mouse-down, right-mouse-down, mouse-up, mouse-move (x y), wheel
//   900 mouse-up 20 30    (steps), exposed, resized, close, focus-lost, dropped, pasted (the
//   930 pasted 7575         path or text in hexadecimal); "help" before the word for the help
//                         window's
//   950 answer proven 12 uuL uuLrrD   what long work handed back, as the work wrote it
//   960 input 2b2323...  what the game read from outside (a collection's file), in hexadecimal

#include <cstdint>
#include <optional>
#include <string>

#include "window/backend.h"

struct JournalEntry {
  enum class Kind { Event, Wake, Stall, Answer, Input };
  int64_t pump = 0;
  Kind kind = Kind::Event;
  int64_t micros = 0;       // Wake and Stall
  PlatformEvent event;      // Event
  std::string answer = {};  // Answer: one line of printable text; Input: any bytes
};

std::string FormatJournalEntry(const JournalEntry& entry);
// Whether `text` can stand in a journal's line: printable characters, at least one.
bool IsJournalText(const std::string& text);
// The entry a line holds; nothing for a line that holds none.
std::optional<JournalEntry> ParseJournalEntry(const std::string& line);
