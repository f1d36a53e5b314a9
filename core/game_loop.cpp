// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game_loop.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/field_view.h"
#include "core/level.h"
#include "core/level_text.h"
#include "core/mouse_moves.h"
#include "core/moves.h"
#include "core/play_aids.h"
#include "core/playfield.h"
#include "graphics/level_drawing.h"
#include "graphics/sprites.h"
#include "screens/level_chooser.h"
#include "screens/screens.h"
#include "startup/bookmarks.h"
#include "startup/data_files.h"
#include "startup/level_records.h"

namespace {

enum class LevelEnd { Solved, Restart, Choose };

constexpr const char* kWindowTitle = "Korvalith";

// The counters below the field have no room for the pushes: they show in the window's title.
void ShowPushes(Game& g) {
  g.w.SetTitle(std::string(kWindowTitle) + "  -  pushes: " + std::to_string(g.lv.PushCount));
}

void StartLevel(Game& g) {
  FScreen& f = g.w.screen();
  g.w.Hide(f.levelanzeige);
  g.w.Hide(f.movesanzeige);
  g.w.Hide(f.BMoves);
  ParkSpriteBoxes(g);
  g.lv.MoveCount = 0;
  g.lv.PushCount = 0;
  g.lv.RedoLimit = std::exchange(g.lv.RedoOnStart, 0);
  g.lv.PressedCell.reset();
  g.lv.MousePlan.clear();
  g.lv.ChosenGem.reset();
  g.lv.RefusedCell.reset();
  // A replay is played like a mouse walk: a key stops it, Escape starts the level again.
  g.lv.WatchingReplay = !g.lv.ReplayOnStart.empty() && !std::exchange(g.lv.ReplayIsPlayers, false);
  for (char letter : std::exchange(g.lv.ReplayOnStart, {}))
    if (const auto d = DirectionOfLetter(letter)) g.lv.MousePlan.push_back(*d);
  AdvanceLevel(g.s);
  LoadLevel(g.s);
  std::string level_caption = " ";
  level_caption += std::to_string(g.s.Level);
  g.w.SetCaption(f.levelanzeige, level_caption);
  g.w.SetCaption(f.BMoves, CurrentBest(g.s).moves);
  ForgetKeys(g.s, true);
  DrawLevel(g);
  NormaliseTerrain(g.s);
  g.w.Show(f.levelanzeige);
  g.w.Show(f.movesanzeige);
  g.w.Show(f.BMoves);
  g.lv.WalkFrame = 0;
  g.lv.WalkDistance = 0;
  DrawFieldSprite(g, kPlayerBox, g.lv.PlayerX, g.lv.PlayerY, Sprite::StandingPlayer, 1);
  ResetAids(g);
  ShowPushes(g);
}

// Shift+B: the level's bookmark, reached at once.
bool ToBookmark(Game& g) {
  const std::optional<std::string> moves = ReadBookmark(g.s, LevelKey(g.s));
  return moves && GoToMoves(g, *moves);
}

void Bookmark(Game& g) {
  const std::string key = LevelKey(g.s);
  if (!key.empty()) SaveBookmark(g.s, key, MovesText(g));
}

bool IsUndoKey(int key) { return key == Key::Return || key == Key::Undo; }
bool IsRedoKey(int key) { return key == Key::Insert || key == Key::Redo; }

// Each pass plays the oldest command waiting, or else walks on with a held arrow or makes the
// mouse's next step.
LevelEnd PlayLevel(Game& g) {
  Start& s = g.s;
  FScreen& f = g.w.screen();
  for (;;) {
    const std::optional<Command> command = s.Commands.Take();
    const int key = command && command->kind == Command::Kind::Key ? command->key : 0;
    if (command && command->kind == Command::Kind::FieldPress)
      FieldPressed(g, command->x, command->y);
    bool moved = false;
    if (IsArrowKey(key))
      moved = KeyMove(g, key);
    else if (key == 0)
      moved = MouseStep(g) || (!command && WalkOnStep(g));
    g.lv.GemsPlaced = GemsOnTargets(s);
    if (g.lv.GemsPlaced == g.lv.GemCount) {
      ForgetKeys(s, false);  // what was typed ahead belongs to the level that is over
      if (g.lv.Trying) return LevelEnd::Solved;
      // BUGFIX: the replay of a kept solution counted as solving the level and moved the player
      // on; watching is not solving, so the level starts again as after Escape.
      if (!g.lv.WatchingReplay) return LevelEnd::Solved;
      --s.Level;
      --s.FloorTile;
      return LevelEnd::Restart;
    }
    const FieldView view = ViewOf(g.s);
    DrawSprite(g, kGemBox, view.X(g.lv.PlayerX) - kGemBoxAside, view.Y(g.lv.PlayerY),
               Sprite::GemTile, 0);
    g.w.SetCaption(f.movesanzeige, std::to_string(g.lv.MoveCount));
    const bool undone = IsUndoKey(key) && UndoStep(g);
    const bool redone = IsRedoKey(key) && RedoStep(g);
    const bool jumped = (key == Key::Home && JumpTo(g, 0)) ||
                        (key == Key::End && JumpTo(g, g.lv.RedoLimit)) ||
                        (key == Key::ToBookmark && ToBookmark(g));
    if (key == Key::B) Bookmark(g);
    const bool idle = !moved && !undone && !redone && !jumped;
    if (!idle) {
      AfterMove(g);
      ShowPushes(g);
    }
    if (key == Key::H) AskHint(g);
    AidsStep(g, idle);
    if (key == Key::Escape) {
      ForgetKeys(s, false);
      g.lv.RedoOnStart = g.lv.RedoLimit;  // the moves made stay to be redone
      --s.Level;
      --s.FloorTile;
      return LevelEnd::Restart;
    }
    if (key == Key::F12 && g.lv.Trying) {
      ForgetKeys(s, false);
      return LevelEnd::Restart;
    }
    if (key == Key::F12) {
      ForgetKeys(s, false);
      s.MenuChoice = MenuCode::BackFromGame;
      s.ClickFlag = 0;
      g.w.UnloadAndShowAgain();
    }
    if (key == Key::F1) ShowSpeedControls(g);
    if (key == Key::L || !s.DroppedFile.empty()) return LevelEnd::Choose;
    if (key == Key::Copy) g.w.CopyText(LevelAsText(s));
    // A pasted solution is played from the start as F5 plays the kept one, and solving the level
    // with it is the player's solve.
    const std::optional<std::string> pasted = command && command->kind == Command::Kind::Paste
                                                  ? PastedSolution(command->text)
                                                  : std::nullopt;
    if (pasted) {
      g.lv.ReplayOnStart = *pasted;
      g.lv.ReplayIsPlayers = true;
      --s.Level;
      --s.FloorTile;
      return LevelEnd::Restart;
    }
    if (key == Key::F5 && !g.lv.Trying) {
      g.lv.ReplayOnStart = CurrentBest(s).moves_solution;
      if (!g.lv.ReplayOnStart.empty()) {
        --s.Level;
        --s.FloorTile;
        return LevelEnd::Restart;
      }
    }
    // Nothing moved and nothing waits in the queue, so only input, a timer, the solver's
    // answer or a held key's time to walk on can change what the next pass does.
    if (idle && !command) g.w.WaitForInput(WalkOnDue(g).value_or(INT64_MAX));
  }
}

// Below the record screen's page: what was made, and the record it beat.
std::vector<std::string> MadeAndBeaten(const Game& g, const SolveSaved& saved) {
  std::vector<std::string> lines = {"    " + std::to_string(g.lv.MoveCount) + " moves, " +
                                    std::to_string(g.lv.PushCount) + " pushes"};
  std::string beaten;
  const auto add = [&beaten](bool beat, const std::string& record, const char* kind) {
    if (!beat || !IsSolvedRecord(record)) return;
    beaten += (beaten.empty() ? "" : ", ") + std::to_string(RecordValue(record)) + kind;
  };
  add(saved.moves, saved.before.moves, " moves");
  add(saved.pushes, saved.before.pushes, " pushes");
  lines.push_back(beaten.empty() ? "    the first solution" : "    beat " + beaten);
  return lines;
}

void LevelSolved(Game& g) {
  // BUGFIX: the hint's words stayed on the record and level screens.
  PutAidsAway(g);
  CompletionAnimation(g);
  // BUGFIX: the count was held against the records read at start, so a game running beside
  // another hailed a record the other had already beaten; now against the file as it stands.
  // BUGFIX: the record was saved after its screen, so a game ended while the screen showed
  // lost it; it is on disk before it is hailed.
  const SolveSaved saved = SaveSolve(g.s, g.lv.MoveCount, g.lv.PushCount, MovesText(g));
  if (saved.moves || saved.pushes) RecordScreen(g, MadeAndBeaten(g, saved));
  // A collection has no passwords.
  if (!g.s.Collection) LevelDoneScreen(g);
}

[[noreturn]] void BackToTitle(Game& g) {
  g.s.MenuChoice = MenuCode::BackFromGame;
  g.s.ClickFlag = 0;
  g.w.UnloadAndShowAgain();
}

// The chooser where no level lies under it: Escape goes to the title menu.
void ChooseOrLeave(Game& g) {
  if (LevelChooser(g) == ChooserOutcome::Back) BackToTitle(g);
}

// The level as it was before the chooser covered it.
void ShowLevelAgain(Game& g) {
  DrawCells(g);
  g.lv.MousePlan.clear();
  g.lv.ChosenGem.reset();
  g.lv.RefusedCell.reset();
  ResetAids(g);
  g.lv.CheckedObjects.clear();  // the dead gems are marked again
  AfterMove(g);
  ShowPushes(g);
}

// After a solved level of a collection: the next one that can be played, or false.
bool NextOfCollection(Start& s) {
  const auto& levels = s.Collection->levels;
  for (int n = s.Level + 1; n <= static_cast<int>(levels.size()); ++n) {
    if (levels[static_cast<size_t>(n - 1)].terrain.empty()) continue;
    s.Level = n - 1;
    s.FloorTile = static_cast<uint8_t>(FloorTileOfLevel(n - 1));
    return true;
  }
  return false;
}

}  // namespace

void RunGame(Game& g) {
  Start& s = g.s;
  g.w.SetTitle(kWindowTitle);  // F12 may have left a level's
  LoadSpeed(g);
  ShowIcons(g, 0);
  g.w.screen().SL_Speed.set_value(s.StepDelay);
  const Start::Opening opening = std::exchange(s.FirstScreen, Start::Opening::Title);
  if (opening != Start::Opening::Level) {  // else the command line chose where to start
    s.Level = 0;
    s.FloorTile = 2;
  }
  s.HotButton = MenuCode::NoButtonLit;
  if (opening == Start::Opening::Chooser) {
    s.MenuChoice = MenuCode::ChooseLevel;
  } else if (opening == Start::Opening::Level) {
    s.MenuChoice = MenuCode::StartGame;
    for (auto& button : g.w.screen().Buttons) {  // shown as loaded; no title menu hides them
      g.w.Hide(*button);
      g.w.Enable(*button, false);
    }
  } else {
    do {
      s.MenuAgain = 0;
      TitleMenu(g);
    } while (s.MenuAgain != 0);
  }
  if (s.MenuChoice == MenuCode::ChooseLevel)
    ChooseOrLeave(g);
  else if (opening == Start::Opening::Title)
    s.Collection.reset();  // the title's START GAME and passwords play the shipped set
  ShowIcons(g, 1);
  g.w.SetFocus(&g.w.screen().Screen);
  bool fresh = true;
  for (;;) {
    if (fresh) StartLevel(g);
    fresh = true;
    const LevelEnd end = PlayLevel(g);
    g.w.SetTitle(kWindowTitle);
    if (end == LevelEnd::Restart) continue;
    if (end == LevelEnd::Choose) {
      fresh = LevelChooser(g) == ChooserOutcome::Play;
      if (!fresh) ShowLevelAgain(g);
      continue;
    }
    LevelSolved(g);
    if (s.Collection && !NextOfCollection(s))
      ChooseOrLeave(g);  // the finale belongs to the shipped set
    else if (!s.Collection && s.Level == kLevelCount)
      Finale(g);
  }
}

void TryLevel(Game& g, const std::string& terrain) {
  Start& s = g.s;
  auto set = std::make_shared<LevelSet>();
  set->name = "the level being edited";
  SetLevel tried;
  tried.terrain = terrain;  // no key: no record of it is read or kept
  set->levels.push_back(tried);
  const auto played = std::make_tuple(s.Collection, s.Level, s.FloorTile);
  s.Collection = std::move(set);
  s.Level = 0;
  s.FloorTile = 2;  // the level start makes them the first level on the first floor
  g.lv.Trying = true;
  StartLevel(g);
  PlayLevel(g);
  g.lv.Trying = false;
  PutAidsAway(g);
  std::tie(s.Collection, s.Level, s.FloorTile) = played;
  ForgetKeys(s, false);
  // The figure and the gem lie in front of the surface, out of view while the editor shows.
  for (auto& sprite : g.w.screen().Sprite) g.w.SetTop(*sprite, 600);
}
