// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/moves.h"

#include <algorithm>
#include <utility>

#include "core/field_view.h"
#include "core/playfield.h"
#include "graphics/cell_marks.h"
#include "graphics/sprites.h"
#include "graphics/tiles.h"

namespace {

void Record(Game& g, int code) {
  LevelState& lv = g.lv;
  ++lv.MoveCount;
  if (code == Info(DirectionOfCode(code)).push_code) ++lv.PushCount;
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

// The arrow key held that went down last.
std::optional<int> HeldArrow(const Game& g) {
  std::optional<int> held;
  for (int key : {Key::Left, Key::Up, Key::Right, Key::Down}) {
    const auto k = static_cast<size_t>(key);
    if (g.s.KeyState[k] == 1 && (!held || g.s.KeyPressedAt[k] > g.s.KeyPressedAt[*held]))
      held = key;
  }
  return held;
}

// BUGFIX: at fast settings a held key crossed a whole corridor in a moment; walking on waits
// for kWalkOnMicros of holding and then for kWalkOnPaceMicros since the last step by key.
int64_t WalkOnAt(const Game& g, int key) {
  return std::max(g.s.KeyPressedAt[static_cast<size_t>(key)] + kWalkOnMicros,
                  g.lv.KeyMoveAt + kWalkOnPaceMicros);
}

}  // namespace

bool KeyMove(Game& g, int key) {
  const std::optional<Direction> d = DirectionOfKey(key);
  if (!d) return false;
  g.lv.KeyMoveAt = g.w.clock();
  return TryMove(g, *d);
}

bool WalkOnStep(Game& g) {
  const std::optional<int> key = HeldArrow(g);
  if (!key || g.w.clock() < WalkOnAt(g, *key)) return false;
  return KeyMove(g, *key);
}

std::optional<int64_t> WalkOnDue(const Game& g) {
  const std::optional<int> key = HeldArrow(g);
  if (!key) return std::nullopt;
  const int64_t at = WalkOnAt(g, *key);
  if (at <= g.w.clock()) return std::nullopt;
  return at;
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
  if (g.lv.MoveCount <= 0) return false;
  UndoMove(g);
  return true;
}

bool RedoStep(Game& g) {
  if (g.lv.MoveCount >= g.lv.RedoLimit) return false;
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
  const int code = g.s.History[static_cast<size_t>(lv.MoveCount)];
  const DirectionInfo& i = Info(DirectionOfCode(code));
  lv.PlayerX -= i.dx;
  lv.PlayerY -= i.dy;
  DrawFieldSprite(g, kPlayerBox, lv.PlayerX, lv.PlayerY, Sprite::StandingPlayer, 1);
  if (code == i.push_code) {
    const int gx = lv.PlayerX + i.dx, gy = lv.PlayerY + i.dy;          // where the gem returns
    const int hx = lv.PlayerX + 2 * i.dx, hy = lv.PlayerY + 2 * i.dy;  // where it stands now
    const int floor = g.s.FloorTile;
    DrawFieldSprite(g, kGemBox, lv.PlayerX, lv.PlayerY, Sprite::GemTile, 1);
    DrawCellTile(g, hx, hy, floor, 0);
    DrawCellTile(g, gx, gy, NrErmitteln(g.s, gx, gy, floor), 0);
    DrawCellTile(g, hx, hy, NrErmitteln(g.s, hx, hy, floor), 0);
    DrawCellTile(g, gx, gy, Sprite::GemTile, 1);
    MoveObject(g.s, hx, hy, gx, gy);
    --lv.PushCount;
  }
  --lv.MoveCount;
}

namespace {

// A move made or taken back on the layers alone, drawn afterwards with the rest.
void StepOn(Game& g, Direction d, MoveKind kind) {
  const DirectionInfo& i = Info(d);
  LevelState& lv = g.lv;
  if (kind == MoveKind::Push)
    MoveObject(g.s, lv.PlayerX + i.dx, lv.PlayerY + i.dy, lv.PlayerX + 2 * i.dx,
               lv.PlayerY + 2 * i.dy);
  lv.PlayerX += i.dx;
  lv.PlayerY += i.dy;
  Record(g, kind == MoveKind::Push ? i.push_code : i.walk_code);
}

void StepBack(Game& g) {
  LevelState& lv = g.lv;
  const int code = g.s.History[static_cast<size_t>(lv.MoveCount)];
  const DirectionInfo& i = Info(DirectionOfCode(code));
  lv.PlayerX -= i.dx;
  lv.PlayerY -= i.dy;
  if (code == i.push_code) {
    MoveObject(g.s, lv.PlayerX + 2 * i.dx, lv.PlayerY + 2 * i.dy, lv.PlayerX + i.dx,
               lv.PlayerY + i.dy);
    --lv.PushCount;
  }
  --lv.MoveCount;
}

void ShowJump(Game& g) {
  DrawCells(g);
  DrawSprite(g, kPlayerBox, g.lv.PlayerX, g.lv.PlayerY, Sprite::StandingPlayer, 1);
  g.lv.CheckedObjects.clear();  // the dead gems' marks are drawn again
}

}  // namespace

void DrawCells(Game& g) {
  if (ViewOf(g.s).cell != kCellSize) ClearField(g.w, Rgb{0, 0, 0});
  for (int r = 0; r < g.s.Rows; ++r)
    for (int c = 0; c < g.s.Columns; ++c) {
      const int x = kGridLeft + c * kCellSize, y = kGridTop + r * kCellSize;
      DrawCellTile(g, x, y, g.s.FloorTile, 0);  // the marks of targets are drawn over a floor
      DrawCellMark(g, x, y, CellMark::None);
    }
}

bool JumpTo(Game& g, int64_t target) {
  LevelState& lv = g.lv;
  target = std::clamp<int64_t>(target, 0, lv.RedoLimit);
  if (target == lv.MoveCount) return false;
  while (lv.MoveCount > target) StepBack(g);
  while (lv.MoveCount < target) {
    const int code = g.s.History[static_cast<size_t>(lv.MoveCount + 1)];
    const Direction d = DirectionOfCode(code);
    StepOn(g, d, code == Info(d).push_code ? MoveKind::Push : MoveKind::Walk);
  }
  ShowJump(g);
  return true;
}

bool GoToMoves(Game& g, const std::string& moves) {
  const std::string made = MovesText(g);
  size_t common = 0;
  while (common < made.size() && common < moves.size() && made[common] == moves[common]) ++common;
  if (common == made.size() && common == moves.size()) return false;
  LevelState& lv = g.lv;
  while (lv.MoveCount > static_cast<int64_t>(common)) StepBack(g);
  for (size_t k = common; k < moves.size(); ++k) {
    const std::optional<Direction> d = DirectionOfLetter(moves[k]);
    const MoveKind kind = d ? FindMove(g.s, lv.PlayerX, lv.PlayerY, *d) : MoveKind::None;
    if (kind == MoveKind::None) break;  // not a line of this level: as far as it goes
    StepOn(g, *d, kind);
  }
  ShowJump(g);
  return true;
}
