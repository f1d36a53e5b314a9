// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/harness.h"

#include "startup/program.h"
#include "window/pictures.h"

namespace fs = std::filesystem;

Harness::Harness(const Harness::Setup& setup, int screen_width, ProgramOptions options)
    : options_(std::move(options)) {
  // A collection named by the test lies in the program folder.
  if (!options_.collection.empty() && options_.collection.is_relative())
    options_.collection = dir_.path() / options_.collection;
  const fs::path game = KORVALITH_GAME_DIR;
  // The shipped files are copied in before `setup` runs, so a test's own files replace them.
  for (const char* entry : {"levels", "assets", "korvalithhelp.hlp"})
    fs::copy(game / entry, dir_.path() / entry, fs::copy_options::recursive);
  if (setup) setup(dir_);
  backend_.screen_width = screen_width;
  // Called on the game thread at each step of the virtual clock with the next time; it hands
  // control back once `done_` holds or `next` passes `deadline_`.
  backend_.on_time = [this](int64_t next) {
    if ((done_ && done_()) || next > deadline_) Pause();
  };
  // The thread starts last and waits for its first turn, so nothing runs before the first
  // RunUntil.
  thread_ = std::thread([this] { GameThread(); });
}

Harness::~Harness() {
  {
    std::unique_lock lock(mutex_);
    // Both flags together wake the game thread wherever it waits: before the program has started
    // it returns at once, inside Pause it throws Stop.
    stopping_ = true;
    game_turn_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void Harness::GameThread() {
  {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return game_turn_; });
    if (stopping_) return;
  }
  try {
    // The three callbacks keep the window, the game and the fatal message for the accessors.
    const int code =
        RunProgram(start_, backend_, dir_.path(), options_,
                   {[this](Window& w) { window_ = &w; }, [this](Game& g) { game_ = &g; },
                    [this](const std::string& message) { fatal_message_ = message; }});
    exit_code_ = code;
  } catch (const Stop&) {
  } catch (const std::exception& e) {
    error_ = e.what();
    exit_code_ = -2;
  }
  ReleaseThreadPictureState();
  std::unique_lock lock(mutex_);
  if (!exit_code_) exit_code_ = -3;  // stopped by the harness: the program did not end itself
  if (stopping_) exit_code_.reset();
  // Clearing the turn when the program ends lets a waiting RunUntil return, after which ended()
  // holds.
  game_turn_ = false;
  cv_.notify_all();
}

void Harness::Pause() {
  char here = 0;
  pause_stack_ = reinterpret_cast<uintptr_t>(&here);
  std::unique_lock lock(mutex_);
  game_turn_ = false;
  cv_.notify_all();
  cv_.wait(lock, [this] { return game_turn_; });
  // Stop unwinds RunProgram's stack back to GameThread, which swallows it.
  if (stopping_) throw Stop{};
}

bool Harness::RunUntil(const std::function<bool()>& done, int max_ms) {
  // Once the program has ended there is no thread left to run, so only the condition is checked.
  if (ended()) return done();
  done_ = done;
  // The deadline is in microseconds: at 1,000,000 with max_ms 20'000 it is 21,000,000. Both fields
  // are set before the turn passes under the mutex, so the game thread sees them.
  deadline_ = backend_.NowMicros() + int64_t{max_ms} * 1000;
  {
    std::unique_lock lock(mutex_);
    game_turn_ = true;
    cv_.notify_all();
    cv_.wait(lock, [this] { return !game_turn_; });
  }
  const bool held = done();
  done_ = nullptr;
  return held;
}

void Harness::RunFor(int ms) {
  // A condition that never holds runs the full `ms` and returns false.
  RunUntil([] { return false; }, ms);
}

void Harness::Send(const PlatformEvent& e, int after_ms) {
  backend_.Schedule(backend_.NowMicros() + int64_t{after_ms} * 1000, e);
}

void Harness::KeyDown(int key, int after_ms) {
  Send(MakeEvent(PlatformEvent::Type::KeyDown, key), after_ms);
}
void Harness::KeyUp(int key, int after_ms) {
  Send(MakeEvent(PlatformEvent::Type::KeyUp, key), after_ms);
}

void Harness::Press(int key) {
  KeyDown(key);
  KeyUp(key, 20);
}

void Harness::Type(const std::string& text) {
  // Characters go 5 ms apart: "abc" at 0, 5 and 10 ms.
  int t = 0;
  for (char ch : text) {
    PlatformEvent e = MakeEvent(PlatformEvent::Type::Char);
    e.ch = ch;
    Send(e, t);
    t += 5;
  }
}

void Harness::MouseDown(int x, int y, int after_ms) {
  Send(MakeEvent(PlatformEvent::Type::MouseDown, 0, x, y), after_ms);
}
void Harness::MouseUp(int x, int y, int after_ms) {
  Send(MakeEvent(PlatformEvent::Type::MouseUp, 0, x, y), after_ms);
}
void Harness::MouseMove(int x, int y, int after_ms) {
  Send(MakeEvent(PlatformEvent::Type::MouseMove, 0, x, y), after_ms);
}

void Harness::Click(const Control& c) {
  const Rect b = c.bounds();
  MouseDown(b.x + b.w / 2, b.y + b.h / 2);
  MouseUp(b.x + b.w / 2, b.y + b.h / 2, 20);
}

void Harness::SaveShot(const std::string& name) {
  if (const char* dir = std::getenv("KORVALITH_SHOTS"))
    SavePicture(Shown(), fs::path(dir) / (name + ".png"));
}
