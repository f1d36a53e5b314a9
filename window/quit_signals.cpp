// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/quit_signals.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <initializer_list>

namespace {

// A signal the program was started with ignored (INT for a job in the background) stays ignored.
sigset_t WatchedSignals() {
  sigset_t watched;
  sigemptyset(&watched);
  for (int sig : {SIGTERM, SIGINT}) {
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) sigaddset(&watched, sig);
  }
  return watched;
}

}  // namespace

void BlockQuitSignals() {
  const sigset_t watched = WatchedSignals();
  pthread_sigmask(SIG_BLOCK, &watched, nullptr);
}

QuitSignals::QuitSignals() {
  watched_ = WatchedSignals();
  if (pthread_sigmask(SIG_BLOCK, &watched_, &before_) != 0) return;
  fd_ = signalfd(-1, &watched_, SFD_NONBLOCK | SFD_CLOEXEC);
  if (fd_ < 0) pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

QuitSignals::~QuitSignals() {
  if (fd_ < 0) return;
  close(fd_);
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

bool QuitSignals::Take() {
  if (fd_ < 0) return false;
  signalfd_siginfo info{};
  bool came = false;
  while (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) came = true;
  return came;
}
