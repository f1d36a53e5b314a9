// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frames and blocking waits: a change is shown within a refresh even when the loop that made it
// goes straight back to waiting, and never more often than once per refresh.

#include <gtest/gtest.h>

#include "window/headless_backend.h"
#include "window/window.h"

namespace {

class WaitPresent : public testing::Test {
 protected:
  WaitPresent() { w.Load(); }
  void WakeAt(int64_t micros) {
    PlatformEvent move;
    move.type = PlatformEvent::Type::MouseMove;
    move.x = move.y = 300;
    backend.Schedule(micros, move);
  }

  HeadlessBackend backend;
  Window w{backend, KORVALITH_GAME_DIR};
};

TEST_F(WaitPresent, AChangeRightAfterAWakeIsShownAtTheNextRefreshNotAtTheNextSecond) {
  WakeAt(5'000);
  w.WaitForInput();  // shows the loaded window, then wakes for the pointer at 5 ms
  ASSERT_EQ(backend.NowMicros(), 5'000);
  const int64_t shown = w.present_count();

  w.SetCaption(w.screen().levelanzeige, "7");  // as a handler or the loop would
  w.WaitForInput();
  EXPECT_EQ(w.present_count(), shown + 1);
  EXPECT_LE(backend.NowMicros(), backend.RefreshMicros())
      << "the wait ended for the frame, one refresh after the last one";
}

TEST_F(WaitPresent, ChangesInEveryWakeArePresentedAtMostOncePerRefresh) {
  for (int64_t t = 1'000; t <= 100'000; t += 1'000) WakeAt(t);
  while (backend.NowMicros() < 100'000) {
    w.SetCaption(w.screen().movesanzeige, std::to_string(backend.NowMicros()));
    w.WaitForInput();
  }
  const int64_t refreshes = 100'000 / backend.RefreshMicros() + 1;
  EXPECT_LE(w.present_count(), refreshes);
  EXPECT_GE(w.present_count(), refreshes - 1) << "yet every refresh showed the latest change";
}

}  // namespace
