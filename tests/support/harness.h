// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real program on the headless backend, driven by scripted input on a virtual clock.
// The game runs on a thread of its own but never at the same time as the test: it runs only
// inside RunUntil and RunFor, and pauses when their condition holds. Deterministic.

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/game.h"
#include "startup/program.h"
#include "startup/start.h"
#include "tests/support/temp_dir.h"
#include "window/headless_backend.h"

class Harness {
 public:
  // A program folder with the shipped levels, pictures and help file; `setup` may add or change
  // files before the program starts.
  using Setup = std::function<void(const TempDir&)>;
  explicit Harness(const Setup& setup = nullptr, int screen_width = 1920,
                   ProgramOptions options = {});
  ~Harness();

  // Input, at the current virtual time plus `after_ms`.
  void KeyDown(int key, int after_ms = 0);
  void KeyUp(int key, int after_ms = 0);
  void Press(int key);  // down now, up 20 ms later
  void Type(const std::string& text);
  void MouseDown(int x, int y, int after_ms = 0);
  void MouseUp(int x, int y, int after_ms = 0);
  void MouseMove(int x, int y, int after_ms = 0);
  void Click(const Control& c);  // down and up on its middle
  void Send(const PlatformEvent& e, int after_ms = 0);

  // Runs the program until `done` holds (checked at every step of the virtual clock) or
  // `max_ms` of virtual time passed. Returns whether `done` held.
  bool RunUntil(const std::function<bool()>& done, int max_ms = 60'000);
  void RunFor(int ms);

  Start& s() { return start_; }
  Window& w() { return *window_; }
  LevelState& lv() { return game_->lv; }  // of the running activation
  Game& game() { return *game_; }
  bool has_game() const { return game_ != nullptr; }
  // Where the game thread's stack stood when it last paused: it deepens if runs nest.
  uintptr_t pause_stack() const { return pause_stack_; }
  HeadlessBackend& backend() { return backend_; }
  const TempDir& dir() const { return dir_; }
  int64_t now_ms() { return backend_.NowMicros() / 1000; }
  Image Shown() { return window_->ComposeFrame(); }
  // Writes what the player sees to $KORVALITH_SHOTS/<name>.png when that variable is set.
  void SaveShot(const std::string& name);
  bool ended() const { return exit_code_.has_value(); }
  int exit_code() const { return exit_code_.value_or(-1); }
  const std::string& error() const { return error_; }
  // The message of the fatal fault the program showed, if any.
  const std::string& fatal_message() const { return fatal_message_; }

 private:
  struct Stop {};
  void GameThread();
  void Pause();  // on the game thread: hand control back to the test

  TempDir dir_;
  ProgramOptions options_;
  Start start_;
  HeadlessBackend backend_;
  Window* window_ = nullptr;
  Game* game_ = nullptr;
  uintptr_t pause_stack_ = 0;

  std::mutex mutex_;
  std::condition_variable cv_;
  bool game_turn_ = false;
  bool stopping_ = false;
  std::function<bool()> done_;
  int64_t deadline_ = 0;
  std::optional<int> exit_code_;
  std::string error_;
  std::string fatal_message_;
  std::thread thread_;
};
