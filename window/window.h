// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: its controls, the event pump with its pacing and timers, input routing,
// drawing on the surface, message boxes and the help viewer.

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "window/backend.h"
#include "window/f_screen.h"
#include "window/help_viewer.h"
#include "window/journal.h"
#include "window/keys.h"
#include "window/message_box.h"
#include "window/worker.h"

// Thrown to leave the running game when the window is unloaded and shown again; the
// activation loop catches it and starts the game afresh, so the stack never grows.
struct ReloadWindow {};
// Thrown to end the program in order (quit answered Yes, the desktop's close).
struct EndProgram {};

inline constexpr int64_t kPumpMicros = 100;  // PumpEvents calls are paced at 10,000 a second

class Window {
 public:
  Window(Backend& backend, std::filesystem::path program_dir);
  ~Window();

  // Loads the controls in their initial state and starts the timers; again after an unload.
  void Load();
  bool loaded() const { return screen_ != nullptr; }
  FScreen& screen() { return *screen_; }
  const Fonts& fonts() const { return *fonts_; }
  // Loaded on first use: the title screen needs no sprites.
  FBitmaps& bitmaps();
  void UnloadBitmaps() { bitmaps_.reset(); }
  // Read at each showing of the title and not kept: the surface holds it while it shows.
  Image ReadTitlePicture() const;
  Backend& backend() { return backend_; }

  // The pump. PumpEvents handles what is pending and returns; WaitForInput first blocks until
  // there is input, a timer is due or the clock reaches `wake_by`, for loops that only handlers
  // (or that time) can end. WaitForTimers
  // blocks at most until Timer1 or the `timer2_ticks`-th next tick of Timer2 is due, for loops
  // that wait for ticks; the ticks passed over run on waking, as a spinning loop would have run
  // them.
  void PumpEvents();
  void WaitForInput(int64_t wake_by = INT64_MAX);
  void WaitForTimers(int timer2_ticks = 1);

  // Controls.
  void SetVisible(Control& c, bool visible);
  void Show(Control& c) { SetVisible(c, true); }
  void Hide(Control& c) { SetVisible(c, false); }
  void Enable(Control& c, bool enabled);
  void SetLeft(Control& c, int x);
  void SetTop(Control& c, int y);
  // A new size for the box, with a fresh black picture of that size.
  void SetSize(PictureBox& box, int width, int height);
  void Refresh(PictureBox& box);
  void Repaint(PictureBox& box);  // from its stored picture, at the next pump
  void SetPicture(PictureBox& box, const Image& picture);
  void SetCaption(Label& label, const std::string& caption);
  void SetText(TextBox& box, const std::string& text);
  void SetFocus(Control* c);  // nullptr: the window itself
  Control* focus() const { return screen_->focus; }
  std::string FocusedName() const;
  void MarkChanged() { DamageAll(); }  // for state a control shows, changed directly

  // Drawing on the surface that marks its area for repainting at the next pump.
  void FillBox(int x1, int y1, int x2, int y2, Rgb colour);
  void SetTextColour(Rgb colour) { screen_->text_colour = colour; }
  void SetPen(int x, int y);
  void Print(const std::string& text);  // at the pen, then the pen goes to the next line
  int TextWidth(const std::string& text) const;

  // Long work away from the game's thread: `job` gets a cancel flag and a copy of all it needs,
  // and answers with one line of printable text; `answered` gets that text on the game's thread
  // in a later PumpEvents, and its arrival ends a WaitForInput. The journal keeps the answer and
  // the call it came in, so a replay hands it over there without doing the work again. Starting
  // a job, or loading the window, drops the one under way.
  using Answered = std::function<void(const std::string&)>;
  void StartWork(std::function<std::string(const std::atomic<bool>&)> job, Answered answered);
  void CancelWork();
  bool working() const { return answered_ != nullptr; }
  // What the game reads from outside its data folder (a collection the player opens), kept in
  // the journal whole: `read` runs live, and a replay hands back what the recording read.
  std::string JournaledInput(const std::function<std::string()>& read);

  // Platform operations.
  MessageAnswer MessageBox(const std::string& text, const std::string& title, MessageIcon icon,
                           MessageButtons buttons);
  bool message_box_shown() const { return box_.has_value(); }
  void ShowHelp(const std::string& file, int command, int topic);
  const HelpViewer& help() const { return help_; }
  void Minimize() { backend_.Minimize(); }
  void SetTitle(const std::string& title) { backend_.SetTitle(title); }
  void CopyText(const std::string& text) { backend_.SetClipboard(text); }
  [[noreturn]] void UnloadAndShowAgain();
  [[noreturn]] void End();

  // The session journal: what the game's run depends on is written to `out` as it happens, or
  // taken from `entries` in place of the system's input and clock until they run out. Only
  // closing the window stays live while a journal plays.
  void RecordTo(std::ostream& out) { journal_out_ = &out; }
  void ReplayFrom(std::deque<JournalEntry> entries);
  bool replaying() const { return !replay_.empty(); }
  // The replay met a game that no longer matched its journal, and stopped with a fatal fault.
  bool replay_out_of_step() const { return replay_out_of_step_; }

  Image ComposeFrame() const;                              // what the window shows now
  void ComposeInto(Image& frame, const Rect& area) const;  // `area` of it into a client-sized image
  int64_t pump_count() const { return pump_count_; }
  // The game's clock in microseconds: where the pump's schedule stands.
  int64_t clock() const { return schedule_; }
  int64_t present_count() const { return present_count_; }

 private:
  void HandleEvent(const PlatformEvent& e);
  void HandleMainMouse(const PlatformEvent& e);
  void PollEvents();
  int64_t ClockFromSystem(JournalEntry::Kind kind, int64_t system_now);
  bool NextEntryIs(JournalEntry::Kind kind, int64_t pump) const;
  void SleepInReplay(int64_t until);
  // The system's clock and waits, as the game's clock counts: the same but for a replay that
  // shortened a gap.
  int64_t Now() const;
  void SleepUntil(int64_t micros);
  void WaitForEvent(int64_t micros);
  [[noreturn]] void ReplayOutOfStep();
  void RunTimers(int64_t now);
  void ApplyTimer2TicksUpTo(int64_t now);
  void ApplyRepaints();
  void MaybePresent(int64_t now);
  void Uncover(const Control& c, const Rect& area);
  void MoveTo(Control& c, const Rect& place);
  Control* ControlAt(int x, int y) const;
  void ShowHelpPage();

  Backend& backend_;
  std::filesystem::path program_dir_;
  std::unique_ptr<Fonts> fonts_;
  ScreenPictures pictures_;
  std::unique_ptr<FScreen> screen_;
  std::unique_ptr<FBitmaps> bitmaps_;
  std::vector<std::pair<PictureBox*, Rect>> repaints_;
  std::optional<MessageBoxState> box_;
  HelpViewer help_{fonts_->bold, fonts_->regular};
  Control* pressed_ = nullptr;

  void Answer(const std::string& text);

  Answered answered_;  // of the work under way
  std::ostream* journal_out_ = nullptr;
  std::deque<JournalEntry> replay_;
  bool replay_out_of_step_ = false;

  // The game's clock: where the pump's schedule stands. Timers run on it; it follows the
  // system's clock, which sets it anew only after a wait or a stall.
  int64_t schedule_ = 0, session_start_ = -1;
  int64_t skipped_in_replay_ = 0;  // how far a replay moved the game's clock past the system's
  int64_t last_poll_ = 0, last_present_ = 0;
  int64_t timer1_due_ = 0, timer2_due_ = 0;
  // What has changed on the window since the last present; empty when nothing has.
  void Damage(const Rect& area);
  void DamageAll();
  static Rect OnWindow(const PictureBox& box, const Rect& area);  // box picture to window
  Rect damage_{0, 0, kClientWidth, kClientHeight};
  Image frame_{kClientWidth, kClientHeight};  // reused for every present
  int64_t pump_count_ = 0, present_count_ = 0;
  Worker worker_{[this] { backend_.Wake(); }};  // last: its thread stops before all else goes
};
