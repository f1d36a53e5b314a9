// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything that lives for the whole run of the program, also across unloading the main window.
// Each test makes its own.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "solver/cells.h"
#include "startup/level_set.h"
#include "window/command_queue.h"
#include "window/keys.h"

inline constexpr int kLevelCount = 40;
// The record file's lines: a record for each level of the shipped set and room for more.
inline constexpr int kRecordLines = 100;
// The records, indexed by level from 1 as the record file's lines are.
using RecordLines = std::array<std::string, kRecordLines + 1>;
inline constexpr uint8_t kFinaleLevel = 99;

// The values of MenuChoice and HotButton beside the four buttons' indexes.
namespace MenuCode {
inline constexpr uint8_t StartGame = 0;
inline constexpr uint8_t EnterPassword = 1;
inline constexpr uint8_t ShowHelp = 2;
inline constexpr uint8_t QuitGame = 3;
inline constexpr uint8_t BackFromGame = 10;  // F12 or a wrong password brought the menu back
inline constexpr uint8_t HelpShown = 99;     // a press on the surface no longer starts the game
inline constexpr uint8_t NoButtonLit = 10;
inline constexpr uint8_t ChooseLevel = 20;  // L: the level chooser
}  // namespace MenuCode

struct Start {
  std::filesystem::path ProgramDir;  // the levels, pictures and help file are found here
  std::filesystem::path DataDir;     // and the record and settings files here

  // What the window's handlers write and the game's loops poll.
  std::array<uint8_t, Key::kCount> KeyState{};  // indexed by key code: 1 while held
  // When each key last went down, on the game's clock: how long a held arrow has been held.
  std::array<int64_t, Key::kCount> KeyPressedAt{};
  // Every press and every press on the field, in the order they came, until a loop takes it.
  CommandQueue Commands;
  uint8_t ClickFlag = 0;
  int16_t SecondCount = 0;
  int16_t TickCount = 0;
  int16_t IdleSeconds = 0;

  std::string Terrain;  // a level file's cell codes, one per character
  std::string Objects;
  int Columns = kColumns, Rows = kRows;  // the level's grid: the field's, or a larger level's
  // Wider than a byte: a collection may hold thousands of levels.
  int Level = 0;  // or kFinaleLevel: the finale code was typed
  uint8_t FloorTile = 0;

  RecordLines BestMoves;                               // the record file's lines as read
  RecordLines BestPushes;                              // the fewest pushes, alike
  std::array<std::string, kLevelCount + 1> Passwords;  // from level 2

  // The collection being played, when the player opened one; the shipped set otherwise.
  std::shared_ptr<const LevelSet> Collection;
  // A collection the player dropped on the window, still to be opened.
  std::filesystem::path DroppedFile;
  // What the first activation shows: the command line may open a collection on its chooser or
  // at one of its levels.
  enum class Opening { Title, Chooser, Level } FirstScreen = Opening::Title;

  uint8_t MenuChoice = 0;  // a menu button's index, or one of the MenuCode values
  uint8_t HotButton = 0;   // the lit menu button's index, or MenuCode::NoButtonLit
  uint8_t MenuAgain = 0;
  uint8_t PasswordDone = 0;

  int16_t StepDelay = 0;
  int16_t StepPixels = 0;

  // Belongs to the main window but outlives its unloading, so it is kept here. Indexed by move
  // number from 1; it grows with the moves made, so a game that makes none holds none.
  std::vector<uint8_t> History;
};
