#pragma once
// Everything that lives for the whole run of the program, also across unloading the main window.
// Each test makes its own.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "window/input_state.h"

inline constexpr int kLevelBytes = 235;
inline constexpr int kLevelCount = 40;
inline constexpr int kHistorySize = 1'000'000;

struct Start : InputState {
  std::filesystem::path ProgramDir;  // every data file is found relative to it

  std::string Terrain;  // kLevelBytes cell codes, one per character
  std::string Objects;
  uint8_t Level = 0;
  uint8_t FloorTile = 0;

  std::array<std::string, 101> BestMoves;  // 1..100 used, the record file's lines as read
  std::array<std::string, 41> Passwords;   // 2..40 used

  uint8_t MenuChoice = 0;
  uint8_t HotButton = 0;
  uint8_t MenuAgain = 0;
  uint8_t PasswordDone = 0;

  int16_t StepDelay = 0;
  int16_t StepPixels = 0;

  // Belongs to the main window but outlives its unloading, so it is kept here.
  std::vector<uint8_t> History = std::vector<uint8_t>(kHistorySize);
};
