#pragma once
// The input and timer state that the window's handlers write and the game's loops poll.

#include <array>
#include <cstdint>

struct InputState {
  std::array<uint8_t, 256> KeyState{};  // indexed by key code: 1 while held
  uint8_t ClickFlag = 0;
  int16_t SecondCount = 0;
  int16_t TickCount = 0;
  int16_t IdleSeconds = 0;
};

// Key codes the game reads (the classic virtual-key numbering).
namespace Key {
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int F1 = 112;
inline constexpr int F12 = 123;
}  // namespace Key
