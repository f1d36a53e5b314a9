#include "window/quit_signals.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <initializer_list>

QuitSignals::QuitSignals() {
  sigemptyset(&watched_);
  for (int sig : {SIGTERM, SIGINT}) {
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) sigaddset(&watched_, sig);
  }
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
