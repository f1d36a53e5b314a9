// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hint.h"

#include <array>
#include <sstream>
#include <utility>

namespace {

// The word for each kind in a hint's line of text: FormatHint writes these words, and ParseHint
// accepts no others.
constexpr std::array<std::pair<Hint::Kind, const char*>, 5> kKindWords = {{
    {Hint::Kind::Proven, "proven"},
    {Hint::Kind::Unproven, "unproven"},
    {Hint::Kind::Unsolvable, "unsolvable"},
    {Hint::Kind::NotFound, "not-found"},
    {Hint::Kind::Cancelled, "cancelled"},
}};

// Writes "-" for no moves, so the line always has four words; ReadMoves reads "-" back as an empty
// string.
std::string OrDash(const std::string& moves) { return moves.empty() ? "-" : moves; }

// Fails when the word is missing or holds any letter outside udlrUDLR; a lone "-" gives an empty
// string.
bool ReadMoves(std::istream& in, std::string& moves) {
  if (!(in >> moves)) return false;
  if (moves == "-") moves.clear();
  for (char c : moves)
    if (std::string_view("udlrUDLR").find(c) == std::string_view::npos) return false;
  return true;
}

}  // namespace

std::string FormatHint(const Hint& hint) {
  std::string kind;
  for (const auto& [k, word] : kKindWords)
    if (k == hint.kind) kind = word;
  return kind + ' ' + std::to_string(hint.total) + ' ' + OrDash(hint.moves) + ' ' +
         OrDash(hint.line);
}

std::optional<Hint> ParseHint(const std::string& text) {
  std::istringstream in(text);
  std::string word, rest;
  Hint hint;
  // A missing kind word or total, or a negative total, rejects the line.
  if (!(in >> word >> hint.total) || hint.total < 0) return std::nullopt;
  bool known = false;
  for (const auto& [k, name] : kKindWords)
    if (word == name) {
      hint.kind = k;
      known = true;
    }
  // Any word after the fourth, read into rest, also rejects the line: "proven 5 llU llUrr" parses,
  // but "proven 5 llU llUrr x" does not.
  if (!known || !ReadMoves(in, hint.moves) || !ReadMoves(in, hint.line) || in >> rest)
    return std::nullopt;
  return hint;
}
