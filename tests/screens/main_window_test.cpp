// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keys, the mouse and the two timers mean to the game, through the window's real routing.

#include "screens/main_window.h"

#include <gtest/gtest.h>

#include "screens/screens.h"
#include "tests/support/window_fixture.h"

namespace {

// Pairs the window fixture with gtest and adds helpers on the backend's simulated clock, kept in
// microseconds. At schedules an event the given milliseconds after the current backend time, so
// calls made after a PumpFor count from where that pump stopped.
class MainWindowTest : public WindowFixture, public testing::Test {
 protected:
  void At(int ms, PlatformEvent e) { backend.Schedule(backend.NowMicros() + ms * 1000, e); }
  void PumpFor(int ms) {
    // The loop ends only because each PumpEvents moves the backend clock forward; it may overshoot
    // the end by part of a pump.
    const int64_t end = backend.NowMicros() + ms * 1000;
    while (backend.NowMicros() < end) w.PumpEvents();
  }
  // Truncates to whole milliseconds, so 2'500'999 µs reads as 2500.
  int NowMs() { return static_cast<int>(backend.NowMicros() / 1000); }
};

TEST_F(MainWindowTest, SpeedControlsGoOnTheSixthTimer1TickAfterAReset) {
  PumpFor(2500);
  ShowSpeedControls(g);  // resets IdleSeconds
  const int shown_ms = NowMs();
  while (w.screen().SL_Speed.visible() && NowMs() < shown_ms + 10'000) w.PumpEvents();
  EXPECT_GT(NowMs() - shown_ms, 5000);
  EXPECT_LE(NowMs() - shown_ms, 6000);
  EXPECT_TRUE(w.screen().Picture2.visible()) << "the icons come back";

  // From 899 the counter wraps to 100 without passing 6.
  ShowSpeedControls(g);
  s.IdleSeconds = 899;
  // From 899, 102 s of ticks carry the counter past 999, so it must wrap while the slider stays
  // up.
  PumpFor(102'000);
  EXPECT_TRUE(w.screen().SL_Speed.visible());
  EXPECT_GE(s.IdleSeconds, 100);
  EXPECT_LT(s.IdleSeconds, 1000);
  // SecondCount follows whole seconds of the backend clock: at 104'600 ms it must be 104.
  EXPECT_EQ(s.SecondCount, NowMs() / 1000);
}

TEST_F(MainWindowTest, Timer2CyclesAndWaitTickWaitsForTheNextTick) {
  PumpFor(1500);
  EXPECT_GE(s.TickCount, 90);
  EXPECT_LE(s.TickCount, 99);
  s.TickCount = 1;
  // WaitTick must advance the clock, but by no more than one Timer2 interval plus one pump, and
  // must not itself change TickCount.
  const int64_t before = backend.NowMicros();
  WaitTick(g);
  EXPECT_EQ(s.TickCount, 1);
  EXPECT_GT(backend.NowMicros(), before);
  EXPECT_LE(backend.NowMicros() - before, w.screen().Timer2.interval_micros + kPumpMicros);
}

TEST_F(MainWindowTest, KeysGoDownOnlyOnTheFocusedSurfaceAndUpAnywhere) {
  using T = PlatformEvent::Type;
  At(1, MakeEvent(T::KeyDown, Key::Down));
  // A repeated press must leave the state at 1, not count up, and the key code 300 must not touch
  // Down's entry.
  At(2, MakeEvent(T::KeyDown, Key::Down));  // auto-repeat
  At(3, MakeEvent(T::KeyDown, 300));
  PumpFor(5);
  EXPECT_EQ(s.KeyState[Key::Down], 1);
  At(1, MakeEvent(T::KeyUp, Key::Down));
  PumpFor(5);
  EXPECT_EQ(s.KeyState[Key::Down], 0);

  At(1, MakeEvent(T::KeyDown, Key::Left));
  PumpFor(5);
  // The focus moves to the password box between press and release; the release must still clear
  // the key.
  w.SetFocus(&w.screen().TB_Password);
  At(1, MakeEvent(T::KeyUp, Key::Left));
  PumpFor(5);
  EXPECT_EQ(s.KeyState[Key::Left], 0) << "a release while another control has the focus counts";
}

TEST_F(MainWindowTest, ClickFlagFollowsTheMouseOnTheSurfaceOnly) {
  using T = PlatformEvent::Type;
  At(1, MakeEvent(T::MouseDown, 0, 50, 50));
  PumpFor(3);
  EXPECT_EQ(s.ClickFlag, 1);
  At(1, MakeEvent(T::MouseUp, 0, 50, 50));
  PumpFor(3);
  EXPECT_EQ(s.ClickFlag, 0);

  // Both within one pump: never seen.
  backend.Schedule(backend.NowMicros() + 1500, MakeEvent(T::MouseDown, 0, 50, 50));
  backend.Schedule(backend.NowMicros() + 1500, MakeEvent(T::MouseUp, 0, 50, 50));
  int seen = 0;
  for (int i = 0; i < 40; ++i) {
    w.PumpEvents();
    seen += s.ClickFlag;
  }
  EXPECT_EQ(seen, 0);

  At(1, MakeEvent(T::MouseDown, 0, 565, 12));  // the help icon
  PumpFor(3);
  EXPECT_EQ(s.ClickFlag, 0) << "a press on a control over the surface leaves ClickFlag alone";
}

TEST_F(MainWindowTest, LoadingAgainKeepsTheSharedState) {
  s.KeyState[Key::Down] = 1;
  s.SecondCount = 12;
  // A second Load must not reset key states or the second counter.
  w.Load();
  EXPECT_EQ(s.KeyState[Key::Down], 1);
  EXPECT_EQ(s.SecondCount, 12);
}

}  // namespace
