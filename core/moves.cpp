// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/moves.h"

#include <algorithm>
#include <utility>

#include "core/playfield.h"
#include "graphics/sprites.h"
#include "graphics/tiles.h"

namespace {

void Record(Game& g, int code) {
  LevelState& lv = g.lv;
  ++lv.MoveCount;
  // BUGFIX: the history had room for 999,999 moves and move 1,000,000 wrote past its end; it
  // now grows, so every move stays undoable.
  auto& history = g.s.History;
  const auto needed = static_cast<size_t>(lv.MoveCount) + 1;
  if (needed > history.size()) history.resize(std::max(needed, history.size() * 2));
  uint8_t& kept = history[static_cast<size_t>(lv.MoveCount)];
  // The move that was undone here, made again, keeps the rest to redo; any other drops it.
  if (lv.MoveCount <= lv.RedoLimit && kept == code) return;
  kept = static_cast<uint8_t>(code);
  lv.RedoLimit = lv.MoveCount;
}

// Whether `key` was pressed, forgetting the press: one press, one step.
bool TakePress(Game& g, int key) {
  const bool pressed = TakeKey(g.s, key);
  g.s.KeyState[static_cast<size_t>(key)] = 0;
  return pressed;
}

// Whether an arrow key held since its press has been down long enough to walk on.
bool WalksOn(const Game& g, int key) {
  const auto k = static_cast<size_t>(key);
  return g.s.KeyState[k] == 1 && g.w.clock() - g.s.KeyPressedAt[k] >= kWalkOnMicros;
}

}  // namespace

bool KeyStep(Game& g) {
  for (Direction d : kTryOrder) {
    const int key = Info(d).key;
    // BUGFIX: at fast settings a short tap walked several cells; the press makes one step, and
    // only a key still down after kWalkOnMicros walks on.
    const bool pressed = std::exchange(g.s.KeyPressed[static_cast<size_t>(key)], 0) == 1;
    if ((pressed || WalksOn(g, key)) && TryMove(g, d)) return true;
  }
  return false;
}

std::optional<int64_t> WalkOnDue(const Game& g) {
  std::optional<int64_t> due;
  for (Direction d : kTryOrder) {
    const auto k = static_cast<size_t>(Info(d).key);
    const int64_t at = g.s.KeyPressedAt[k] + kWalkOnMicros;
    if (g.s.KeyState[k] == 1 && at > g.w.clock()) due = std::min(due.value_or(at), at);
  }
  return due;
}

bool TryMove(Game& g, Direction d) {
  const DirectionInfo& i = Info(d);
  LevelState& lv = g.lv;
  switch (FindMove(g.s, lv.PlayerX, lv.PlayerY, d)) {
    case MoveKind::Walk:
      AnimateMove(g, d, false);
      Record(g, i.walk_code);
      return true;
    case MoveKind::Push:
      // The gem belongs to its new cell before anything is drawn.
      MoveObject(g.s, lv.PlayerX + i.dx, lv.PlayerY + i.dy, lv.PlayerX + 2 * i.dx,
                 lv.PlayerY + 2 * i.dy);
      AnimateMove(g, d, true);
      Record(g, i.push_code);
      return true;
    case MoveKind::None: break;
  }
  return false;
}

bool UndoStep(Game& g) {
  // A press with nothing to undo is spent; a Return still held undoes the first move made.
  const bool chord = TakePress(g, Key::Undo), undo = TakeKey(g.s, Key::Return) || chord;
  if (!undo || g.lv.MoveCount <= 0) return false;
  UndoMove(g);
  g.s.KeyState[Key::Return] = 0;
  return true;
}

bool RedoStep(Game& g) {
  const bool chord = TakePress(g, Key::Redo), insert = TakePress(g, Key::Insert);
  if ((!chord && !insert) || g.lv.MoveCount >= g.lv.RedoLimit) return false;
  const int code = g.s.History[static_cast<size_t>(g.lv.MoveCount + 1)];
  return TryMove(g, DirectionOfCode(code));
}

std::string MovesText(const Game& g) {
  std::string text;
  for (int64_t k = 1; k <= g.lv.MoveCount; ++k)
    text += LetterOfCode(g.s.History[static_cast<size_t>(k)]);
  return text;
}

void UndoMove(Game& g) {
  LevelState& lv = g.lv;
  Window& w = g.w;
  const int code = g.s.History[static_cast<size_t>(lv.MoveCount)];
  const DirectionInfo& i = Info(DirectionOfCode(code));
  lv.PlayerX -= i.dx;
  lv.PlayerY -= i.dy;
  DrawSprite(g, kPlayerBox, lv.PlayerX, lv.PlayerY, Sprite::StandingPlayer, 1);
  if (code == i.push_code) {
    const int gx = lv.PlayerX + i.dx, gy = lv.PlayerY + i.dy;          // where the gem returns
    const int hx = lv.PlayerX + 2 * i.dx, hy = lv.PlayerY + 2 * i.dy;  // where it stands now
    const int floor = g.s.FloorTile;
    DrawSprite(g, kGemBox, lv.PlayerX, lv.PlayerY, Sprite::GemTile, 1);
    DrawTile(w, hx, hy, floor, 0);
    DrawTile(w, gx, gy, NrErmitteln(g.s, gx, gy, floor), 0);
    DrawTile(w, hx, hy, NrErmitteln(g.s, hx, hy, floor), 0);
    DrawTile(w, gx, gy, Sprite::GemTile, 1);
    MoveObject(g.s, hx, hy, gx, gy);
  }
  --lv.MoveCount;
}
