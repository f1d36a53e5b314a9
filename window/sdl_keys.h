#pragma once

#include <cstdint>

// The game's key code (the classic virtual-key numbering) for an SDL key, or 0 for a key the
// game has no code for. Modifiers do not change the code.
int GameKeyCode(int32_t sdl_keycode);
