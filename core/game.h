// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game's routines work on: the process-wide state, the window, and the values that
// RunGame keeps for the level being played.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/hint.h"
#include "core/move_rules.h"
#include "solver/proven_lines.h"
#include "startup/start.h"
#include "window/window.h"

struct LevelState {
  int64_t MoveCount = 0;
  int64_t PushCount = 0;  // of the moves made and not undone
  int64_t RedoLimit = 0;  // the history holds moves up to here; those past MoveCount can be redone
  int64_t RedoOnStart = 0;  // Escape keeps the moves made to be redone after the restart
  int PlayerX = 0, PlayerY = 0;
  int WalkFrame = 0, WalkDistance = 0;
  int GemCount = 0, GemsPlaced = 0;
  std::optional<std::pair<int, int>> PressedCell;  // pressed on the field, not yet acted on
  std::deque<Direction> MousePlan;                 // the moves a press asked for, still to make
  std::optional<std::pair<int, int>> ChosenGem;    // the gem a press chose, marked on the field
  std::optional<std::pair<int, int>> RefusedCell;  // where the chosen gem could not go, marked
  std::string ReplayOnStart;     // a kept solution to play when the level has started again
  bool WatchingReplay = false;   // the level plays a kept solution: solving it is not the player's
  bool ReplayIsPlayers = false;  // the solution to play was pasted: solving with it is theirs
  int64_t KeyMoveAt = INT64_MIN / 2;  // when the last step by an arrow key began: paces walking on
  // The hint and the deadlock warnings.
  bool HintThinking = false;      // the solver looks for a hint
  std::optional<Hint> HintFound;  // handed back, not yet shown
  std::optional<Hint> HintShown;  // the answer on the field
  int HintsAsked = 0;             // answered in this position: the next one thinks longer
  std::vector<std::pair<int, int>> HintCells;  // the cells it is drawn on
  std::vector<std::pair<int, int>> DeadGems;   // marked: they can never be placed
  std::string CheckedObjects;                  // the gems as the marks were last made
  bool ProofWanted = false;                    // the gems moved since the last proof
  int16_t ProofAfter = 0;                      // the SecondCount from which it may start
  std::optional<bool> ProofFound;              // handed back: no solution, or one may be
  bool NoSolutionShown = false;
  ProvenLines Proven;  // best solutions known from positions of this level
  bool Trying = false;  // the level editor's level: Escape, F12 and solving it go back there
};

struct Game {
  Start& s;
  Window& w;
  LevelState lv;
};

// Drops the commands not yet taken, and with `held` forgets the held keys too.
void ForgetKeys(Start& s, bool held);
// Takes the queued commands up to the first press of `key`, dropping the others on the way:
// for the screens that wait for one key. Tells whether it came.
bool TakePressOf(Start& s, int key);

// Returns after Timer2's next tick; the paced animations wait with it.
void WaitTick(Game& g);
// `n` ticks with nothing to do between them: one wake, not n.
void WaitTicks(Game& g, int n);
