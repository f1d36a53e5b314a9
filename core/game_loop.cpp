#include "core/game_loop.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/level.h"
#include "core/mouse_moves.h"
#include "core/moves.h"
#include "core/play_aids.h"
#include "core/playfield.h"
#include "graphics/level_drawing.h"
#include "graphics/sprites.h"
#include "screens/screens.h"
#include "startup/data_files.h"

namespace {

enum class LevelEnd { Solved, Restart };

void StartLevel(Game& g) {
  FScreen& f = g.w.screen();
  g.w.Hide(f.levelanzeige);
  g.w.Hide(f.movesanzeige);
  g.w.Hide(f.BMoves);
  DrawSprite(g, kGemBox, 10, 600, Sprite::Empty, 1);
  DrawSprite(g, kPlayerBox, 10, 600, Sprite::Empty, 1);
  g.lv.MoveCount = 0;
  g.lv.RedoLimit = 0;
  g.lv.PressedCell.reset();
  g.lv.MousePlan.clear();
  g.lv.ChosenGem.reset();
  g.lv.RefusedCell.reset();
  // A replay is played like a mouse walk: a key stops it, Escape starts the level again.
  g.lv.WatchingReplay = !g.lv.ReplayOnStart.empty();
  for (char letter : std::exchange(g.lv.ReplayOnStart, {}))
    if (const auto d = DirectionOfLetter(letter)) g.lv.MousePlan.push_back(*d);
  AdvanceLevel(g.s);
  LoadLevel(g.s);
  std::string level_caption = " ";
  level_caption += std::to_string(g.s.Level);
  g.w.SetCaption(f.levelanzeige, level_caption);
  g.w.SetCaption(f.BMoves, g.s.BestMoves[g.s.Level]);
  ForgetKeys(g.s, true);
  DrawLevel(g);
  NormaliseTerrain(g.s);
  g.w.Show(f.levelanzeige);
  g.w.Show(f.movesanzeige);
  g.w.Show(f.BMoves);
  g.lv.WalkFrame = 0;
  g.lv.WalkDistance = 0;
  DrawSprite(g, kPlayerBox, g.lv.PlayerX, g.lv.PlayerY, Sprite::StandingPlayer, 1);
  ResetAids(g);
}

int GemsOnTargets(const Start& s) {
  int placed = 0;
  for (int p = kFirstCell; p <= kLastCell; ++p)
    placed += CodeAt(s.Terrain, p) == Cell::Target && CodeAt(s.Objects, p) == Cell::Gem;
  return placed;
}

LevelEnd PlayLevel(Game& g) {
  Start& s = g.s;
  FScreen& f = g.w.screen();
  for (;;) {
    const bool moved = KeyStep(g) || MouseStep(g);
    g.lv.GemsPlaced = GemsOnTargets(s);
    if (g.lv.GemsPlaced == g.lv.GemCount) {
      // BUGFIX: the replay of a kept solution counted as solving the level and moved the player
      // on; watching is not solving, so the level starts again as after Escape.
      if (!g.lv.WatchingReplay) return LevelEnd::Solved;
      --s.Level;
      --s.FloorTile;
      return LevelEnd::Restart;
    }
    DrawSprite(g, kGemBox, g.lv.PlayerX - 632, g.lv.PlayerY, Sprite::GemTile, 0);
    g.w.SetCaption(f.movesanzeige, std::to_string(g.lv.MoveCount));
    const bool undone = UndoStep(g);
    const bool redone = RedoStep(g);
    const bool idle = !moved && !undone && !redone;
    if (!idle) AfterMove(g);
    if (TakeKey(s, Key::H)) {
      s.KeyState[Key::H] = 0;
      AskHint(g);
    }
    AidsStep(g, idle);
    if (TakeKey(s, Key::Escape)) {
      --s.Level;
      --s.FloorTile;
      return LevelEnd::Restart;
    }
    if (TakeKey(s, Key::F12)) {
      s.MenuChoice = MenuCode::BackFromGame;
      s.ClickFlag = 0;
      g.w.UnloadAndShowAgain();
    }
    if (TakeKey(s, Key::F1)) ShowSpeedControls(g);
    if (TakeKey(s, Key::F5) && s.Level >= 1 && s.Level <= kLevelCount) {
      s.KeyState[Key::F5] = 0;
      g.lv.ReplayOnStart = ReadSolutions(s)[static_cast<size_t>(s.Level)];
      if (!g.lv.ReplayOnStart.empty()) {
        --s.Level;
        --s.FloorTile;
        return LevelEnd::Restart;
      }
    }
    // Nothing moved, so only input, a timer, the solver's answer or a held key's time to walk
    // on can change what the next pass does.
    if (idle) g.w.WaitForInput(WalkOnDue(g).value_or(INT64_MAX));
  }
}

void LevelSolved(Game& g) {
  // BUGFIX: the hint's words stayed on the record and level screens.
  PutAidsAway(g);
  CompletionAnimation(g);
  // BUGFIX: the count was held against the records read at start, so a game running beside
  // another hailed a record the other had already beaten; now against the file as it stands.
  if (BeatsSavedRecord(g.s, g.s.Level, g.lv.MoveCount)) {
    RecordScreen(g);
    SaveBestMoves(g.s, g.s.Level, g.lv.MoveCount);
    SaveSolution(g.s, g.s.Level, g.lv.MoveCount, MovesText(g));
  }
  LevelDoneScreen(g);
}

}  // namespace

void RunGame(Game& g) {
  Start& s = g.s;
  LoadSpeed(g);
  ShowIcons(g, 0);
  g.w.screen().SL_Speed.set_value(s.StepDelay);
  s.Level = 0;
  s.FloorTile = 2;
  s.HotButton = MenuCode::NoButtonLit;
  do {
    s.MenuAgain = 0;
    TitleMenu(g);
  } while (s.MenuAgain != 0);
  ShowIcons(g, 1);
  g.w.SetFocus(&g.w.screen().Screen);
  for (;;) {
    StartLevel(g);
    if (PlayLevel(g) == LevelEnd::Restart) continue;
    LevelSolved(g);
    if (s.Level == kLevelCount) Finale(g);
  }
}
