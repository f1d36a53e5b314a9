// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the chooser puts things on the playfield: a line of sets, twelve cards, a line of totals.

#include "core/playfield.h"
#include "window/image.h"

inline constexpr int kCardColumns = 4;
inline constexpr int kCardRows = 3;
inline constexpr int kCardsPerPage = kCardColumns * kCardRows;
inline constexpr int kCardWidth = 144;
inline constexpr int kCardHeight = 114;
inline constexpr int kCardsTop = 54;
// Pixels of a cell in a card's picture of its room: a whole 18 x 12 room fits at the smallest.
inline constexpr int kThumbSmallestCell = 5;
inline constexpr int kThumbLargestCell = 12;
inline constexpr int kSetsLineY = 35;
inline constexpr int kTotalsLineY = 397;

// The card of the `slot`-th level shown on the page.
inline Rect CardRect(int slot) {
  return {kGridLeft + (slot % kCardColumns) * kCardWidth,
          kCardsTop + (slot / kCardColumns) * kCardHeight, kCardWidth, kCardHeight};
}

// Where the picture of its room may go inside a card.
inline Rect ThumbRect(const Rect& card) {
  return {card.x + 4, card.y + 2, kCardWidth - 8, kRows * kThumbSmallestCell};
}
