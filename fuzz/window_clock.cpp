// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A journal's times and events fed to the window's pump, clock and timers: whatever a journal
// that reads says, the replay runs to its end or goes live, on a clock that never runs back.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "startup/session_journal.h"
#include "window/fatal_error.h"
#include "window/headless_backend.h"
#include "window/window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::istringstream text(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  SessionJournal journal;
  try {
    journal = ReadJournalText(text, "journal");
  } catch (const std::runtime_error&) {
    return 0;
  }
  HeadlessBackend backend;
  Window window(backend, KORVALITH_SOURCE_DIR);
  window.ReplayFrom(std::move(journal.entries));
  // The first byte picks the waits between the pumps, as the game's loops would.
  const uint8_t waits = data[0];
  int64_t clock = 0;
  try {
    window.Load();
    for (int step = 0; step < 200 && window.replaying(); ++step) {
      switch ((waits >> (step % 4 * 2)) & 3) {
        case 0: window.WaitForInput(); break;
        case 1: window.WaitForTimers(1 + step % 3); break;
        default: window.PumpEvents(); break;
      }
      if (backend.NowMicros() < clock) std::abort();
      clock = backend.NowMicros();
    }
  } catch (const EndProgram&) {  // the journal closed the window
  } catch (const FatalFileError&) {
    // Only a journal the window no longer follows may stop it, and it says so.
    if (!window.replay_out_of_step()) std::abort();
  }
  return 0;
}
