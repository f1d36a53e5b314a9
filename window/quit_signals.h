// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TERM and INT, the signals that ask the program to end, read from a file descriptor that the
// backend's wait watches beside the display. They are blocked in every thread, so one that comes
// at any moment, whichever thread it finds, wakes that wait or is seen at the next look for
// events; and no handler runs in the middle of the game's work.

#include <signal.h>

// Blocks the two signals for the whole run, first thing in main. A signal that comes while the
// program ends, once the backend's wait no longer watches, then stays unread and goes with the
// process: it cannot kill the program before its temporary folder is removed.
void BlockQuitSignals();

class QuitSignals {
 public:
  // Before any thread starts: threads inherit the blocked set. A signal the program was started
  // with ignored (INT for a job in the background) stays ignored.
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // To watch for reading; -1 where the system offers none.
  int fd() const { return fd_; }
  // Whether one of the signals came since the last call.
  bool Take();

 private:
  sigset_t watched_{};
  sigset_t before_{};
  int fd_ = -1;
};
