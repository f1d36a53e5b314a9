#include "core/moves.h"

#include <algorithm>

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
  uint8_t& state = g.s.KeyState[static_cast<size_t>(key)];
  const bool pressed = state == 1;
  if (pressed) state = 0;
  return pressed;
}

}  // namespace

bool KeyStep(Game& g) {
  for (Direction d : kDirectionOrder)
    if (g.s.KeyState[static_cast<size_t>(Info(d).key)] == 1 && TryMove(g, d)) return true;
  return false;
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
  const bool chord = TakePress(g, Key::Undo);
  if (g.s.KeyState[Key::Return] != 1 && !chord) return false;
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
