// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the real window sizes and places the game's frame, and which key codes SDL's keys become.

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "window/keys.h"
#include "window/sdl_backend.h"
#include "window/sdl_keys.h"

namespace {

// The screen area the window may use, and the scale expected for it.
struct ScaleCase {
  const char* name;
  int usable_width, usable_height;
  int scale;
};
// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class WindowScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(WindowScale, IsTheLargestWholeNumberThatFitsWithAMargin) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(WindowScaleFor(c.usable_width, c.usable_height), c.scale);
}

// The frame is 641 by 481 at scale 1. At 1920 by 1050 scale 2 needs 962 rows and fits, but 980
// leaves too little margin, so the height decides. Uhd takes 4, since 5 times 481 is 2405, above
// 2120; Qhd stops at 2, as 3 times 481 is 1443; TallPortrait stays at 1, as 2 times 641 is 1282,
// wider than 1080.
INSTANTIATE_TEST_SUITE_P(Screens, WindowScale,
                         testing::Values(ScaleCase{"Vga", 640, 480, 1},
                                         ScaleCase{"Xga", 1024, 768, 1},
                                         ScaleCase{"Laptop1366WithPanel", 1366, 738, 1},
                                         ScaleCase{"FullHdWithPanel", 1920, 1050, 2},
                                         ScaleCase{"FullHdHeightTooShortForTwo", 1920, 980, 1},
                                         ScaleCase{"Qhd", 2560, 1400, 2},
                                         ScaleCase{"Uhd", 3840, 2120, 4},
                                         ScaleCase{"TallPortrait", 1080, 1900, 1}),
                         [](const auto& c) { return std::string(c.param.name); });

struct LayoutCase {
  const char* name;
  int width, height;
  FrameLayout expected;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesTheFrameInTheSurface) {
  const LayoutCase& c = GetParam();
  // ForSurface takes the size of the drawable area and gives the scale and the frame's top-left
  // offset.
  const FrameLayout l = FrameLayout::ForSurface(c.width, c.height);
  EXPECT_EQ(l.scale, c.expected.scale);
  EXPECT_EQ(l.x, c.expected.x);
  EXPECT_EQ(l.y, c.expected.y);
}

// The largest whole scale that fits is taken and the rest split evenly, halves dropped: 1000 by
// 600 gives (1000 - 641) / 2 = 179 and (600 - 481) / 2 = 59. 1281 is one short of 1282, so scale 1
// at 320, 240; 1925 by 1445 fits 1923 by 1443 with 1 to spare on each side; 640 by 480 is smaller
// than the frame and stays at 0, 0.
INSTANTIATE_TEST_SUITE_P(Surfaces, Layout,
                         testing::Values(LayoutCase{"Exact", 641, 481, {1, 0, 0}},
                                         LayoutCase{"ExactTwice", 1282, 962, {2, 0, 0}},
                                         LayoutCase{"MaximizedOnVga", 640, 480, {1, 0, 0}},
                                         LayoutCase{
                                             "MaximizedLargerCentres", 1000, 600, {1, 179, 59}},
                                         LayoutCase{"AlmostTwice", 1281, 962, {1, 320, 240}},
                                         LayoutCase{"ThriceWithSlack", 1925, 1445, {3, 1, 1}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Layout, MapsEveryWindowPixelBackToTheLogicalPixelItShows) {
  // Every one of the scale window pixels that shows a logical pixel must map back to it; 640 is
  // the last column, and one value serves for x and y.
  for (const FrameLayout l : {FrameLayout{1, 0, 0}, FrameLayout{2, 0, 0}, FrameLayout{3, 7, 5}}) {
    for (int lx : {0, 1, 320, 640}) {
      for (int sub = 0; sub < l.scale; ++sub) {
        int x = -1, y = -1;
        l.ToLogical(l.x + lx * l.scale + sub, l.y + lx * l.scale + sub, x, y);
        EXPECT_EQ(x, lx) << "scale " << l.scale << " sub-pixel " << sub;
        EXPECT_EQ(y, lx) << "scale " << l.scale << " sub-pixel " << sub;
      }
    }
  }
}

TEST(Layout, MapsPositionsLeftOfTheFrameOutsideIt) {
  // Captured pointer motion may lie outside; it must not land on the frame's first column.
  int x = 0, y = 0;
  // Window x 9 is one left of the frame at 10; at scale 2, -1 / 2 truncates to 0 in C++, which
  // would be the first column, so -1 is expected. Y 8 is two above and must give -1 too.
  FrameLayout{2, 10, 10}.ToLogical(9, 8, x, y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

struct KeyCase {
  const char* name;
  SDL_Keycode sdl;
  int game;
  // Cases that give no modifier are looked up with none held.
  uint16_t mod = KMOD_NONE;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class Keys : public testing::TestWithParam<KeyCase> {};

TEST_P(Keys, MapToTheGamesKeyCodes) {
  // GameKeyCode takes SDL's key code and the held modifiers.
  EXPECT_EQ(GameKeyCode(GetParam().sdl, GetParam().mod), GetParam().game);
}

// Letters map to their capitals. Ctrl with Z, Y, S or C, on either side, gives a named key, and
// Shift joins Ctrl+Z for Redo, yet Ctrl+A stays 'A'. Shift+Z stays 'Z' while Shift+B gives
// ToBookmark. Keys with no mapping give 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    testing::Values(KeyCase{"Return", SDLK_RETURN, 13}, KeyCase{"KeypadEnter", SDLK_KP_ENTER, 13},
                    KeyCase{"Escape", SDLK_ESCAPE, 27}, KeyCase{"Left", SDLK_LEFT, 37},
                    KeyCase{"Up", SDLK_UP, 38}, KeyCase{"Right", SDLK_RIGHT, 39},
                    KeyCase{"Down", SDLK_DOWN, 40}, KeyCase{"F1", SDLK_F1, 112},
                    KeyCase{"F12", SDLK_F12, 123}, KeyCase{"Backspace", SDLK_BACKSPACE, 8},
                    KeyCase{"Tab", SDLK_TAB, 9}, KeyCase{"PageUp", SDLK_PAGEUP, 33},
                    KeyCase{"PageDown", SDLK_PAGEDOWN, 34}, KeyCase{"Home", SDLK_HOME, 36},
                    KeyCase{"LetterA", SDLK_a, 'A'}, KeyCase{"LetterZ", SDLK_z, 'Z'},
                    KeyCase{"Digit0", SDLK_0, '0'}, KeyCase{"Digit9", SDLK_9, '9'},
                    KeyCase{"Keypad0", SDLK_KP_0, 96}, KeyCase{"Keypad9", SDLK_KP_9, 105},
                    KeyCase{"LeftShift", SDLK_LSHIFT, 16}, KeyCase{"RightCtrl", SDLK_RCTRL, 17},
                    KeyCase{"Insert", SDLK_INSERT, 45},
                    KeyCase{"CtrlZ", SDLK_z, Key::Undo, KMOD_LCTRL},
                    KeyCase{"CtrlShiftZ", SDLK_z, Key::Redo, KMOD_RCTRL | KMOD_LSHIFT},
                    KeyCase{"CtrlY", SDLK_y, Key::Redo, KMOD_LCTRL},
                    KeyCase{"CtrlS", SDLK_s, Key::Save, KMOD_RCTRL},
                    KeyCase{"CtrlC", SDLK_c, Key::Copy, KMOD_LCTRL},
                    KeyCase{"F2", SDLK_F2, Key::F2},
                    KeyCase{"ShiftZ", SDLK_z, 'Z', KMOD_LSHIFT},
                    KeyCase{"RightCtrlC", SDLK_c, Key::Copy, KMOD_RCTRL},
                    KeyCase{"ShiftB", SDLK_b, Key::ToBookmark, KMOD_RSHIFT},
                    KeyCase{"B", SDLK_b, 'B'}, KeyCase{"CtrlA", SDLK_a, 'A', KMOD_LCTRL},
                    KeyCase{"UnknownKey", SDLK_APPLICATION, 0},
                    KeyCase{"MediaKey", SDLK_AUDIOPLAY, 0}),
    [](const auto& c) { return std::string(c.param.name); });

// The game at x 100 and 641 wide ends at 741, and the help window opens 8 pixels beyond it at 749;
// on the left it goes to 1200 - 8 - 480 = 712. Centred: 319 + (1282 - 960) / 2 = 480 and 59 + (962
// - 800) / 2 = 140. The height is cut to the screen's 1080, and near the bottom y becomes 1080 -
// 400 = 680.
TEST(HelpWindowPlaceTest, BesideTheGameWhereThereIsRoomElseCentredOverIt) {
  const Rect screen{0, 0, 1920, 1080};
  const struct {
    const char* name;
    Rect game;
    int width, height;
    Rect want;
  } cases[] = {
      {"right of the game", {100, 50, 641, 481}, 480, 400, {749, 50, 480, 400}},
      {"left of the game", {1200, 50, 641, 481}, 480, 400, {712, 50, 480, 400}},
      {"centred over a game drawn twice over",
       {319, 59, 1282, 962},
       960,
       800,
       {480, 140, 960, 800}},
      {"no taller than the screen", {0, 0, 1920, 1080}, 960, 1600, {480, 0, 960, 1080}},
      {"kept on the screen below a game near its bottom",
       {100, 900, 641, 481},
       480,
       400,
       {749, 680, 480, 400}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HelpWindowPlace(c.game, screen, c.width, c.height), c.want) << c.name;
}

}  // namespace
