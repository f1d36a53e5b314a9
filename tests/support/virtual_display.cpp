// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Standard output goes to `output`, truncated. With a pipe, standard error is silenced and the
// pipe becomes the child's descriptor 3, where dup2 clears close-on-exec so the child keeps it.
// Returns -1 when spawning fails.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& output = "/dev/null",
            int displayfd_pipe = -1, char** environment = environ) {
  std::vector<char*> args;
  // The pointers stay valid only as long as `argv` lives.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (displayfd_pipe >= 0) {
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, displayfd_pipe, 3);
  }
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environment) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int Wait(pid_t pid, const std::function<void()>& meanwhile, int timeout_ms) {
  if (pid < 0) return -1;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  int status = 0;
  // Polls without blocking, running `meanwhile` between polls; past the deadline the child is
  // killed and reaped, and -1 is returned.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    meanwhile();
  }
  // A child ended by a signal also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool VirtualDisplay::Available() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  // Splits PATH on ':'; the loop runs up to start == size so the last entry is checked too:
  // "/a:/b" tries /a/Xvfb and then /b/Xvfb.
  for (size_t start = 0; start <= dirs.size();) {
    const size_t end =
        dirs.find(':', start) == std::string::npos ? dirs.size() : dirs.find(':', start);
    if (access((dirs.substr(start, end - start) + "/Xvfb").c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

VirtualDisplay::VirtualDisplay(int width, int height) : width_(width), height_(height) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  // -displayfd: the server picks a free display itself and writes its number when ready.
  pid_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0",
                std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
               "/dev/null", fds[1]);
  // Unless the parent closes its copy of the write end, read would never see end of file when Xvfb
  // exits without writing.
  close(fds[1]);
  std::string number;
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  pollfd p{fds[0], POLLIN, 0};
  // Reads until a whole line arrives, polling in 100 ms slices for up to 60 s; a failed spawn
  // skips the loop.
  while (pid_ > 0 && (number.empty() || number.back() != '\n') && Clock::now() < deadline) {
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[16];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  if (number.empty() || number.back() != '\n') {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    throw std::runtime_error("Xvfb did not start");
  }
  // A line "5\n" becomes DISPLAY=:5; the previous value is kept for the destructor.
  number.pop_back();
  if (const char* old = std::getenv("DISPLAY")) old_display_ = old;
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  if (old_display_)
    setenv("DISPLAY", old_display_->c_str(), 1);
  else
    unsetenv("DISPLAY");
}

int RunCommand(const std::vector<std::string>& argv, const std::function<void()>& meanwhile,
               std::string* output, int timeout_ms) {
  // When output is wanted it goes through a fresh temporary file, which is read back and removed;
  // standard error is not captured.
  std::string path = "/dev/null";
  if (output) {
    path = (std::filesystem::temp_directory_path() / "korvalith-output-XXXXXX").string();
    const int fd = mkstemp(path.data());
    if (fd < 0) return -1;
    close(fd);
  }
  const int status = Wait(Spawn(argv, path), meanwhile, timeout_ms);
  if (output) {
    std::ifstream in(path);
    output->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
  }
  return status;
}

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& argv,
                                     const std::map<std::string, std::string>& environment,
                                     const std::string& output) {
  std::vector<std::string> variables;
  // Inherited variables whose name, the text before the first '=', appears in `environment` are
  // dropped, and the given values are appended, so a given value replaces the inherited one.
  for (char** v = environ; *v; ++v) {
    const std::string variable = *v;
    if (!environment.count(variable.substr(0, variable.find('=')))) variables.push_back(variable);
  }
  for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
  std::vector<char*> pointers;
  for (std::string& v : variables) pointers.push_back(v.data());
  pointers.push_back(nullptr);
  // `variables` still owns the strings the pointers point into.
  pid_ = Spawn(argv, output, -1, pointers.data());
}

BackgroundProgram::~BackgroundProgram() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool BackgroundProgram::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // Once the child is seen to end it is reaped here and pid_ becomes -1, so Signal and the
  // destructor then do nothing.
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  status_ = status;
  pid_ = -1;
  return false;
}

void BackgroundProgram::Signal(int sig) {
  if (pid_ > 0) kill(pid_, sig);
}
