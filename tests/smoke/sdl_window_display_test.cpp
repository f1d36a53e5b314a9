// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real SDL window on a private X server: it shows the frame where and how large it should,
// and keys and mouse presses from the X server reach the game's input state.
// Waits are generous and nothing is timed: the machine may be busy.

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "screens/main_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"
#include "window/forwarding_backend.h"
#include "window/pictures.h"
#include "window/sdl_backend.h"
#include "window/window.h"

namespace fs = std::filesystem;

namespace {

// The real backend, noting the events it hands to the window, for the message of a failure.
class Logged : public ForwardingBackend {
 public:
  using ForwardingBackend::ForwardingBackend;
  bool PollEvent(PlatformEvent& e) override {
    if (!real_.PollEvent(e)) return false;
    log += "[type " + std::to_string(static_cast<int>(e.type)) + " window " +
           std::to_string(static_cast<int>(e.window)) + " key " + std::to_string(e.key) + " at " +
           std::to_string(e.x) + "," + std::to_string(e.y) + "] ";
    return true;
  }

  std::string log;
};

class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    display_.emplace(screen_width_, screen_height_);
    backend_.emplace(game_ / "assets");
    logged_.emplace(*backend_);
    window_.emplace(*logged_, game_);
    window_->Load();
    play_.emplace(Game{input_, *window_, {}});
    ConnectMainWindowHandlers(*play_);
    logged_->ShowWindow(logged_->ScreenWidth() == 640);
    ASSERT_TRUE(PumpUntil([&] { return window_->present_count() > 0; }));
    scale_ = backend_->scale();
    left_ = std::max(0, (screen_width_ - 641 * scale_) / 2);
    top_ = std::max(0, (screen_height_ - 481 * scale_) / 2);
  }

  bool PumpUntil(const std::function<bool()>& done, int timeout_ms = 30'000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "still waiting after " << timeout_ms << " ms; the window got "
                      << logged_->log << "and its focus is on " << window_->FocusedName();
        return false;
      }
      window_->PumpEvents();
    }
    return true;
  }

  void PumpFor(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) window_->PumpEvents();
  }

  // Runs an X tool while the window keeps handling its events.
  void Run(const std::vector<std::string>& argv, std::string* output = nullptr) {
    std::string line;
    for (const std::string& a : argv) line += a + " ";
    ASSERT_EQ(RunCommand(
                  argv, [&] { window_->PumpEvents(); }, output),
              0)
        << line;
  }

  // The screen position of logical pixel (x, y); `sub` picks a pixel inside its square.
  std::string ScreenX(int x, int sub = 0) const { return std::to_string(left_ + x * scale_ + sub); }
  std::string ScreenY(int y, int sub = 0) const { return std::to_string(top_ + y * scale_ + sub); }

  Image Screenshot() {
    std::filesystem::remove(shots_.path() / "shot.png");
    Run({"import", "-window", "root", "PNG24:" + (shots_.path() / "shot.png").string()});
    return fs::exists(shots_.path() / "shot.png") ? LoadPicture(shots_.path(), "shot.png")
                                                  : Image();
  }

  // Logical pixels whose scaled square on the screen differs from `frame`, drawn with its
  // top-left corner at (left, top) and `scale` screen pixels to a pixel. What lies beyond the
  // screen's edge is not seen.
  static int Mismatches(const Image& screen, const Image& frame, int left, int top, int scale,
                        std::string& first) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        for (int sy = 0; sy < scale; ++sy) {
          for (int sx = 0; sx < scale; ++sx) {
            const int px = left + x * scale + sx, py = top + y * scale + sy;
            if (px >= screen.width() || py >= screen.height()) continue;
            if (screen.At(px, py) == frame.At(x, y)) continue;
            if (count++ == 0) first = "logical " + std::to_string(x) + "," + std::to_string(y);
          }
        }
      }
    }
    return count;
  }

  // The screen once it shows `frame` in the main window's place (or at `left`, `top` unscaled),
  // or after 30 s. A window is drawn once the X server has mapped it, so look again until then.
  Image ScreenShowing(const Image& frame, std::optional<std::pair<int, int>> at = std::nullopt) {
    const int left = at ? at->first : left_, top = at ? at->second : top_;
    const int scale = at ? 1 : scale_;
    Image screen;
    std::string first;
    int mismatches = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do {
      PumpFor(100);
      screen = Screenshot();
      if (screen.width() != screen_width_ || screen.height() != screen_height_) {
        ADD_FAILURE() << "no screenshot of the whole screen";
        return screen;
      }
      mismatches = Mismatches(screen, frame, left, top, scale, first);
    } while (mismatches != 0 && std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(mismatches, 0) << "first at " << first;
    return screen;
  }

  // Keys and presses only once SDL knows where the focus is: it sends keys to the window it
  // last knew, and drops a press handled within 10 ms of the focus as the click that focused.
  void FocusWindow(WindowId which = WindowId::Main) {
    const char* name = which == WindowId::Help ? "^Korvalith Help$" : "^Korvalith($|  - )";
    Run({"xdotool", "search", "--sync", "--onlyvisible", "--name", name, "windowfocus", "--sync",
         "%1"});
    ASSERT_TRUE(PumpUntil([&] { return backend_->HasFocus(which); }));
    PumpFor(50);
  }

  int screen_width_ = 1920, screen_height_ = 1080;
  const fs::path game_ = KORVALITH_GAME_DIR;
  TempDir shots_;
  std::optional<VirtualDisplay> display_;
  std::optional<SdlBackend> backend_;
  std::optional<Logged> logged_;
  Start input_;
  std::optional<Window> window_;
  std::optional<Game> play_;  // the game's handlers on the window
  int scale_ = 1, left_ = 0, top_ = 0;
};

TEST_F(RealWindow, ShowsTheFrameCentredAtTheLargestComfortableScale) {
  EXPECT_EQ(scale_, 2) << "a 1920 x 1080 screen has room for the frame twice over";
  const Image expected = window_->ComposeFrame();
  const Image frame = LoadPicture(game_ / "assets", "frame.png");

  const Image screen = ScreenShowing(expected);
  ASSERT_FALSE(HasFatalFailure());

  // Where no control lies, the screen shows the frame picture itself: its border and the
  // black playing area.
  for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{
           {0, 0}, {639, 479}, {16, 240}, {620, 100}, {320, 16}, {320, 470}, {100, 20}}) {
    EXPECT_EQ(screen.At(left_ + x * scale_, top_ + y * scale_), frame.At(x, y))
        << "frame pixel " << x << "," << y;
  }
  for (int y = 40; y <= 260; y += 20) {
    for (int x = 40; x <= 600; x += 40) {
      EXPECT_EQ(screen.At(left_ + x * scale_ + 1, top_ + y * scale_ + 1), (Rgb{0, 0, 0}))
          << "playing area " << x << "," << y;
    }
  }
}

class RealWindowOnVga : public RealWindow {
 protected:
  RealWindowOnVga() {
    screen_width_ = 640;
    screen_height_ = 480;
  }
};

TEST_F(RealWindowOnVga, FillsTheScreenFromItsTopLeftCorner) {
  EXPECT_EQ(backend_->ScreenWidth(), 640) << "the width the maximize rule looks at";
  EXPECT_EQ(scale_, 1);
  ScreenShowing(window_->ComposeFrame());  // at 0, 0; the extra column and row fall off
}

TEST_F(RealWindow, ShowsWhatChangesAfterwards) {
  ScreenShowing(window_->ComposeFrame());
  // Only the changed rows are sent again: a filled box and a box moved into view.
  window_->FillBox(100, 120, 300, 180, {200, 30, 40});
  PictureBox& player = *window_->screen().Sprite[kPlayerBox];
  Image look(32, 32, {20, 220, 90});
  window_->SetPicture(player, look);
  window_->SetTop(player, 300);
  const int64_t presented = window_->present_count();
  ASSERT_TRUE(PumpUntil([&] { return window_->present_count() > presented; }));
  ScreenShowing(window_->ComposeFrame());
}

TEST_F(RealWindow, HelpOpensAtTheGamesScaleOverItAndGivesTheKeyboardBackOnClosing) {
  ScreenShowing(window_->ComposeFrame());
  window_->ShowHelp("korvalithhelp.hlp", kHelpContents, 0);
  std::string geometry;
  Run({"xdotool", "search", "--sync", "--name", "^Korvalith Help$", "getwindowgeometry", "--shell",
       "%1"},
      &geometry);
  auto value = [&](const std::string& key) {
    const size_t at = geometry.find(key + "=");
    return at == std::string::npos ? -1 : std::atoi(geometry.c_str() + at + key.size() + 1);
  };
  EXPECT_EQ(value("WIDTH"), kHelpWidth * scale_);
  EXPECT_EQ(value("HEIGHT"), kHelpHeight * scale_);
  // No room beside a game drawn twice over on this screen: centred over it.
  EXPECT_EQ(value("X") + value("WIDTH") / 2, left_ + kClientWidth * scale_ / 2);
  ScreenShowing(window_->help().Render(), std::pair{value("X"), value("Y")});

  FocusWindow(WindowId::Help);
  ASSERT_FALSE(HasFatalFailure());
  Run({"xdotool", "key", "Escape"});
  ASSERT_TRUE(PumpUntil([&] { return !window_->help().open(); }));
  EXPECT_EQ(RunCommand({"xdotool", "search", "--name", "^Korvalith Help$"},
                       [&] { window_->PumpEvents(); }),
            1)
      << "the help window is gone";
  EXPECT_EQ(input_.KeyState[Key::Escape], 0) << "the game did not see the key";

  // What the help covered is drawn again without anything else changing, and the keys come
  // to the game without a click.
  ScreenShowing(window_->ComposeFrame());
  ASSERT_TRUE(PumpUntil([&] { return backend_->HasFocus(WindowId::Main); }));
  PumpFor(50);
  Run({"xdotool", "keydown", "Right"});
  EXPECT_TRUE(PumpUntil([&] { return input_.KeyState[Key::Right] == 1; }));
  Run({"xdotool", "keyup", "Right"});
}

TEST_F(RealWindow, TheHelpWindowLaysItsTextOutAgainWhenThePlayerResizesIt) {
  window_->ShowHelp("korvalithhelp.hlp", kHelpTopic, 2);
  Run({"xdotool", "search", "--sync", "--name", "^Korvalith Help$", "windowsize", "%1", "700",
       "500"});
  ASSERT_TRUE(PumpUntil([&] { return window_->help().width() == 700; }));
  EXPECT_EQ(window_->help().height(), 500);
  std::string geometry;
  Run({"xdotool", "search", "--name", "^Korvalith Help$", "getwindowgeometry", "--shell", "%1"},
      &geometry);
  auto value = [&](const std::string& key) {
    const size_t at = geometry.find(key + "=");
    return at == std::string::npos ? -1 : std::atoi(geometry.c_str() + at + key.size() + 1);
  };
  EXPECT_EQ(value("WIDTH"), 700) << "the viewer does not size the window back";
  ScreenShowing(window_->help().Render(), std::pair{value("X"), value("Y")});
}

TEST_F(RealWindow, KeysFromTheServerReachKeyState) {
  FocusWindow();
  ASSERT_FALSE(HasFatalFailure());
  struct KeyCase {
    const char* x_name;
    int code;
  };
  const KeyCase keys[] = {{"Down", 40},   {"Left", 37}, {"Return", 13}, {"KP_Enter", 13},
                          {"Escape", 27}, {"F1", 112},  {"F12", 123},   {"a", 'A'}};
  for (const KeyCase& k : keys) {
    SCOPED_TRACE(k.x_name);
    const auto entry = static_cast<size_t>(k.code);
    Run({"xdotool", "keydown", k.x_name});
    ASSERT_TRUE(PumpUntil([&] { return input_.KeyState[entry] == 1; }));
    int held = 0;
    for (uint8_t v : input_.KeyState) held += v;
    EXPECT_EQ(held, 1) << "only the pressed key is held";
    Run({"xdotool", "keyup", k.x_name});
    ASSERT_TRUE(PumpUntil([&] { return input_.KeyState[entry] == 0; }));
  }
}

TEST_F(RealWindow, CtrlVTypesTheClipboardIntoThePasswordBox) {
  FocusWindow();
  ASSERT_FALSE(HasFatalFailure());
  TextBox& box = window_->screen().TB_Password;
  window_->Show(box);
  window_->SetFocus(&box);
  window_->SetText(box, "AB");
  ASSERT_EQ(SDL_SetClipboardText("quil\tmare"), 0) << SDL_GetError();
  Run({"xdotool", "key", "Left", "ctrl+v"});
  // The tab is no character a password holds; the rest lands at the caret.
  ASSERT_TRUE(PumpUntil([&] { return box.text() == "AquilmareB"; })) << box.text();
  EXPECT_EQ(input_.KeyState['V'], 0) << "Ctrl+V is typing, not a key the game sees";
}

TEST_F(RealWindow, MousePressesLandOnTheLogicalPixelUnderThePointer) {
  bool help_clicked = false;
  window_->screen().Picture3.on_click = [&] { help_clicked = true; };
  const Rect icon = window_->screen().Picture3.bounds();
  FocusWindow();
  ASSERT_FALSE(HasFatalFailure());

  // The last screen pixel of the logical column left of the help icon belongs to the surface.
  Run({"xdotool", "mousemove", ScreenX(icon.x - 1, scale_ - 1), ScreenY(icon.y), "mousedown", "1"});
  ASSERT_TRUE(PumpUntil([&] { return input_.ClickFlag == 1; }));
  Run({"xdotool", "mouseup", "1"});
  ASSERT_TRUE(PumpUntil([&] { return input_.ClickFlag == 0; }));
  EXPECT_FALSE(help_clicked);

  // The next screen pixel is the icon's first column: a click on it, not on the surface.
  Run({"xdotool", "mousemove", ScreenX(icon.x), ScreenY(icon.y), "mousedown", "1"});
  Run({"xdotool", "mouseup", "1"});
  ASSERT_TRUE(PumpUntil([&] { return help_clicked; }));
  EXPECT_EQ(input_.ClickFlag, 0);
}

TEST(NoDisplay, TheBackendRefusesToRunUnseen) {
  // What SDL picks when it finds no display; asked for here so that the test does not depend
  // on the machine's displays.
  const char* old = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_THROW(SdlBackend(fs::path(KORVALITH_GAME_DIR) / "assets"), std::runtime_error);
  if (old)
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
