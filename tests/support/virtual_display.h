// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A private X server (Xvfb) for one test, and the X tools that look at it and type into it.

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class VirtualDisplay {
 public:
  static bool Available();  // whether Xvfb is installed

  // Starts Xvfb on a display number it finds free and points DISPLAY at it; throws when the
  // server does not come up.
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  pid_t pid_ = -1;
  int width_, height_;
  std::optional<std::string> old_display_;
};

// Runs a program to its end, calling `meanwhile` over and over while it runs; its output goes
// to `output` when given. Returns its exit status, or -1 when it could not start or did not end
// within `timeout_ms` (then it is killed).
int RunCommand(const std::vector<std::string>& argv, const std::function<void()>& meanwhile,
               std::string* output = nullptr, int timeout_ms = 30'000);

// A program running in the background, with `environment` set over this process's and its
// output going to the file `output`, until this object ends it and reaps it.
class BackgroundProgram {
 public:
  BackgroundProgram(const std::vector<std::string>& argv,
                    const std::map<std::string, std::string>& environment,
                    const std::string& output);
  ~BackgroundProgram();
  BackgroundProgram(const BackgroundProgram&) = delete;
  BackgroundProgram& operator=(const BackgroundProgram&) = delete;

  bool Running();
  void Signal(int sig);
  pid_t pid() const { return pid_; }
  // How it ended, as waitpid tells it, once Running() has seen it end.
  int status() const { return status_; }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};
