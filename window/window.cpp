// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window.h"

#include <algorithm>
#include <utility>

#include "window/fatal_error.h"
#include "window/gamepad.h"
#include "window/pictures.h"

namespace {

constexpr int64_t kSleepAheadMicros = 2'000;  // sleep only when the schedule is this far ahead
constexpr int64_t kPollMicros = 1'000;        // ask the system for events at most this often
constexpr int64_t kMaxLagMicros = 100'000;    // behind by more (a stall): start the schedule anew
// Timer1 wakes a running session every second, so a longer gap between two of its clock readings
// is a machine that was suspended, or a doctored journal: a replay waits this long in its place.
constexpr int64_t kLongestReplayedGapMicros = 2'000'000;

bool IsPictureBox(const Control* c) { return dynamic_cast<const PictureBox*>(c) != nullptr; }

}  // namespace

Window::Window(Backend& backend, std::filesystem::path program_dir)
    : backend_(backend),
      program_dir_(std::move(program_dir)),
      fonts_(std::make_unique<Fonts>()),
      pictures_(program_dir_ / "assets") {}

Window::~Window() = default;

void Window::Load() {
  CancelWork();  // what it would hand back belongs to the game being left
  screen_.reset();
  screen_ = std::make_unique<FScreen>(pictures_, *fonts_);
  repaints_.clear();
  box_.reset();
  pressed_ = nullptr;
  const int64_t now = Now();
  if (session_start_ < 0) session_start_ = now;
  schedule_ = ClockFromSystem(JournalEntry::Kind::Wake, now);
  last_poll_ = now;
  timer1_due_ = schedule_ + screen_->Timer1.interval_micros;
  timer2_due_ = schedule_ + screen_->Timer2.interval_micros;
  DamageAll();
  SetFocus(&screen_->Screen);  // the resize that comes with showing the window
}

FBitmaps& Window::bitmaps() {
  if (!bitmaps_) bitmaps_ = std::make_unique<FBitmaps>(program_dir_ / "assets");
  return *bitmaps_;
}

Image Window::ReadTitlePicture() const { return LoadPicture(program_dir_ / "assets", "title.png"); }

// ---- The pump ----

int64_t Window::Now() const { return backend_.NowMicros() + skipped_in_replay_; }
void Window::SleepUntil(int64_t micros) { backend_.SleepUntil(micros - skipped_in_replay_); }
void Window::WaitForEvent(int64_t micros) { backend_.WaitForEvent(micros - skipped_in_replay_); }

void Window::PumpEvents() {
  schedule_ += kPumpMicros;
  int64_t now = Now();
  const bool stalled = replaying() ? NextEntryIs(JournalEntry::Kind::Stall, pump_count_ + 1)
                                   : now - schedule_ > kMaxLagMicros;
  if (stalled) {
    schedule_ = ClockFromSystem(JournalEntry::Kind::Stall, now);
  } else if (schedule_ - now >= kSleepAheadMicros) {
    SleepUntil(schedule_);
    now = schedule_;
  }
  const int64_t pump = ++pump_count_;
  if (now - last_poll_ >= kPollMicros || now < last_poll_) {
    last_poll_ = now;
    PollEvents();
  }
  // An event whose handler pumps (a message box) ends this call's events: the rest belong to
  // a later call, the same one in the recording and in its replay.
  while (pump_count_ == pump && NextEntryIs(JournalEntry::Kind::Event, pump)) {
    const PlatformEvent e = replay_.front().event;
    replay_.pop_front();
    HandleEvent(e);
  }
  if (replaying() && replay_.front().pump < pump_count_) ReplayOutOfStep();
  if (replaying()) {
    while (pump_count_ == pump && NextEntryIs(JournalEntry::Kind::Answer, pump)) {
      const std::string text = replay_.front().answer;
      replay_.pop_front();
      if (!answered_) ReplayOutOfStep();  // the game asked for no work that this could answer
      Answer(text);
    }
  } else {
    worker_.Deliver(schedule_);
  }
  RunTimers(schedule_);
  ApplyRepaints();
  MaybePresent(now);
}

void Window::PollEvents() {
  const int64_t pump = pump_count_;
  PlatformEvent polled;
  while (pump_count_ == pump && backend_.PollEvent(polled)) {
    const PlatformEvent e = AsKeyEvent(polled);  // the journal knows keys, not pads
    if (replaying()) {
      if (e.type == PlatformEvent::Type::Close && e.window == WindowId::Main) End();
      continue;
    }
    if (journal_out_)
      *journal_out_ << FormatJournalEntry({pump, {}, 0, e}) << std::endl;
    HandleEvent(e);
  }
}

void Window::WaitForInput(int64_t wake_by) {
  ApplyRepaints();
  MaybePresent(Now());
  // A frame held back until the next refresh ends the wait then; blocking to the next input or
  // second would leave the change unseen that long.
  const int64_t frame_due = last_present_ + backend_.RefreshMicros();
  int64_t until =
      std::min(wake_by, !damage_.Empty() ? std::min(timer1_due_, frame_due) : timer1_due_);
  if (const auto answer = worker_.NextDue()) until = std::min(until, *answer);
  if (!replaying()) WaitForEvent(until);
  const int64_t now = Now();
  schedule_ = ClockFromSystem(JournalEntry::Kind::Wake, now);
  ApplyTimer2TicksUpTo(schedule_);
  last_poll_ = now - kPollMicros;  // the waking event is handled by this pump
  PumpEvents();
}

void Window::WaitForTimers(int timer2_ticks) {
  ApplyRepaints();
  MaybePresent(Now());
  const int64_t due =
      std::min(timer1_due_, timer2_due_ + (timer2_ticks - 1) * screen_->Timer2.interval_micros);
  if (!replaying()) WaitForEvent(due);
  const int64_t now = Now();
  // Woken by the timer, the clock stands at its due time: only input makes the wake a time of
  // the system's, and so a journal entry.
  const bool by_input =
      replaying() ? NextEntryIs(JournalEntry::Kind::Wake, pump_count_ + 1) : now < due;
  int64_t woke = due;
  if (by_input) {
    woke = ClockFromSystem(JournalEntry::Kind::Wake, now);
  } else if (replaying() && due > now) {
    SleepUntil(due);
  }
  ApplyTimer2TicksUpTo(woke);
  schedule_ = std::max(schedule_, woke - kPumpMicros);
  last_poll_ = Now() - kPollMicros;
  PumpEvents();
}

void Window::StartWork(std::function<std::string(const std::atomic<bool>&)> job,
                       Answered answered) {
  worker_.Cancel();
  answered_ = std::move(answered);
  // A replay takes the answer from the journal, at the call where it came.
  if (replaying()) return;
  worker_.Start(
      [this, job = std::move(job)](const std::atomic<bool>& cancel) -> Worker::Delivery {
        return [this, text = job(cancel)] { Answer(text); };
      },
      backend_.InlineWorkMicros(), schedule_);
}

void Window::CancelWork() {
  worker_.Cancel();
  answered_ = nullptr;
}

void Window::Answer(const std::string& text) {
  if (journal_out_)
    *journal_out_ << FormatJournalEntry({pump_count_, JournalEntry::Kind::Answer, 0, {}, text})
                  << std::endl;
  if (Answered answered = std::exchange(answered_, nullptr)) answered(text);
}

std::string Window::JournaledInput(const std::function<std::string()>& read) {
  if (replaying()) {
    if (!NextEntryIs(JournalEntry::Kind::Input, pump_count_)) ReplayOutOfStep();
    std::string bytes = std::move(replay_.front().answer);
    replay_.pop_front();
    return bytes;
  }
  std::string bytes = read();
  if (journal_out_)
    *journal_out_ << FormatJournalEntry({pump_count_, JournalEntry::Kind::Input, 0, {}, bytes})
                  << std::endl;
  return bytes;
}

void Window::ReplayFrom(std::deque<JournalEntry> entries) { replay_ = std::move(entries); }

// BUGFIX: a replay that no longer matched its journal went on live without a word, so it seemed
// to show the recorded session; it says so and ends.
void Window::ReplayOutOfStep() {
  replay_out_of_step_ = true;
  const int64_t at = replay_.empty() ? pump_count_ : replay_.front().pump;
  replay_.clear();
  throw FatalFileError("The replay no longer matches its journal at call " + std::to_string(at) +
                       " of the pump: it stops here.");
}

bool Window::NextEntryIs(JournalEntry::Kind kind, int64_t pump) const {
  return !replay_.empty() && replay_.front().kind == kind && replay_.front().pump == pump;
}

// The game's clock taken from the system's, for the coming pump: written to the journal, or
// read from it, paced as the recorded session was.
int64_t Window::ClockFromSystem(JournalEntry::Kind kind, int64_t system_now) {
  const int64_t pump = pump_count_ + 1;
  if (NextEntryIs(kind, pump)) {
    const int64_t recorded = session_start_ + replay_.front().micros;
    replay_.pop_front();
    SleepInReplay(recorded);
    return recorded;
  }
  if (replaying()) ReplayOutOfStep();  // the game asks where the journal has nothing
  if (journal_out_)
    *journal_out_ << FormatJournalEntry({pump, kind, system_now - session_start_, {}}) << std::endl;
  return system_now;
}

// BUGFIX: a replay slept through to its recorded time deaf to everything, so a journal with a far
// time could only be killed; the desktop's close (and so a TERM signal) still ends it.
// BUGFIX: a time a month ahead, valid in its journal, froze the replay for that month; a gap no
// running session waits through is shortened, and the game's clock runs that far ahead of the
// system's from then on, so every later time keeps its place.
void Window::SleepInReplay(int64_t until) {
  const int64_t gap = until - Now();
  if (gap > kLongestReplayedGapMicros) skipped_in_replay_ += gap - kLongestReplayedGapMicros;
  while (Now() < until) {
    WaitForEvent(until);
    PlatformEvent e;
    while (backend_.PollEvent(e))
      if (e.type == PlatformEvent::Type::Close && e.window == WindowId::Main) End();
  }
}

namespace {

void Tick(const Timer& timer) {
  if (timer.on_tick) timer.on_tick();
}

}  // namespace

void Window::RunTimers(int64_t now) {
  // A late timer fires once, never in a burst.
  if (now >= timer1_due_) {
    Tick(screen_->Timer1);
    timer1_due_ = std::max(timer1_due_ + screen_->Timer1.interval_micros, now + 1);
  }
  if (now >= timer2_due_) {
    Tick(screen_->Timer2);
    timer2_due_ = std::max(timer2_due_ + screen_->Timer2.interval_micros, now + 1);
  }
}

// After a blocking wait: the ticks that a spinning loop would have seen, one per interval.
void Window::ApplyTimer2TicksUpTo(int64_t now) {
  const int64_t interval = screen_->Timer2.interval_micros;
  while (timer2_due_ + interval <= now) {
    Tick(screen_->Timer2);
    timer2_due_ += interval;
  }
}

// ---- Input ----

void Window::HandleEvent(const PlatformEvent& e) {
  using T = PlatformEvent::Type;
  if (e.type == T::KeyUp && screen_->on_key_released) screen_->on_key_released(e.key);
  if (e.type == T::FocusLost) {
    if (screen_->on_keyboard_lost) screen_->on_keyboard_lost();
    return;
  }
  if (e.window == WindowId::Help) {
    if (help_.HandleEvent(e)) ShowHelpPage();
    return;
  }
  if (e.type == T::Close) End();
  if (e.type == T::Dropped || e.type == T::Pasted) {
    auto& handler = e.type == T::Dropped ? screen_->on_file_dropped : screen_->on_text_pasted;
    if (handler && !box_) handler(e.text);
    return;
  }
  if (e.type == T::Exposed) {
    for (Control* c : screen_->stacking)
      if (auto* box = dynamic_cast<PictureBox*>(c))
        repaints_.emplace_back(box, box->stored().bounds());
    DamageAll();  // the desktop lost what it showed, even where nothing changed since
    return;
  }
  if (e.type == T::Resized) {
    SetFocus(&screen_->Screen);
    return;
  }
  if (box_) {
    if (e.type == T::KeyDown) box_->Key(e.key);
    if (e.type == T::MouseDown || e.type == T::RightMouseDown) box_->Press(e.x, e.y);
    if (e.type == T::MouseUp) box_->Release(e.x, e.y);
    DamageAll();
    return;
  }
  Control* f = focus();
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
    case T::Char:
      if (!f) return;
      if (e.type == T::KeyDown) f->KeyDown(e.key);
      if (e.type == T::KeyUp) f->KeyUp(e.key);
      if (e.type == T::Char) f->Char(e.ch);
      // Picture boxes show only what is drawn into them; the other controls draw their state.
      if (!IsPictureBox(f)) Damage(f->bounds());
      break;
    case T::MouseDown:
    case T::RightMouseDown:
    case T::MouseUp:
    case T::MouseMove: HandleMainMouse(e); break;
    default: break;
  }
}

Control* Window::ControlAt(int x, int y) const {
  for (Control* c : screen_->stacking) {
    if (!c->visible() || !c->bounds().Contains(x, y)) continue;
    return c;
  }
  return nullptr;
}

void Window::HandleMainMouse(const PlatformEvent& e) {
  using T = PlatformEvent::Type;
  Control* under = ControlAt(e.x, e.y);
  if (under && !under->enabled()) under = &screen_->Screen;
  if (e.type == T::MouseMove) {
    if (pressed_ && pressed_->on_drag_at) pressed_->on_drag_at(e.x, e.y);
    if (pressed_ && pressed_->Drag(e.x)) {
      DamageAll();
    } else if (under && under->on_mouse_move) {
      under->on_mouse_move();
    }
    return;
  }
  if (e.type == T::MouseDown || e.type == T::RightMouseDown) {
    pressed_ = under;
    if (!under) return;
    // BUGFIX: a click on a picture (the surface, the figure, a gem) took the keyboard from where
    // the player was typing or playing, and nothing gave it back; only controls that take keys
    // take it now.
    if (under->TakesFocus()) SetFocus(under);
    if (e.type == T::RightMouseDown && under->on_right_press_at)
      under->on_right_press_at(e.x, e.y);
    else if (under->on_press_at)
      under->on_press_at(e.x, e.y);
    under->MouseDown(e.x);
    DamageAll();
    return;
  }
  // Mouse up goes to the control the button went down on; a click when it comes up there.
  Control* pressed = std::exchange(pressed_, nullptr);
  if (pressed && pressed->on_mouse_up) pressed->on_mouse_up();
  if (pressed && pressed == under && pressed->on_click) pressed->on_click();
  DamageAll();
}

// ---- Controls ----

// Whatever lies beneath `c` inside `area` is repainted from its stored picture.
void Window::Uncover(const Control& c, const Rect& area) {
  bool below = false;
  for (Control* other : screen_->stacking) {
    if (other == &c) {
      below = true;
      continue;
    }
    if (!below || !IsPictureBox(other)) continue;
    auto* box = static_cast<PictureBox*>(other);
    const Rect b = box->bounds();
    const Rect overlap = area.Intersect(b);
    if (!overlap.Empty())
      repaints_.emplace_back(box, Rect{overlap.x - b.x - box->inset(),
                                       overlap.y - b.y - box->inset(), overlap.w, overlap.h});
  }
  Damage(area);
}

void Window::SetVisible(Control& c, bool visible) {
  if (c.visible_ == visible) return;
  c.visible_ = visible;
  if (!visible) {
    Uncover(c, c.bounds());
    if (focus() == &c) SetFocus(nullptr);
  }
  Damage(c.bounds());
}

void Window::Enable(Control& c, bool enabled) { c.enabled_ = enabled; }

void Window::SetLeft(Control& c, int x) { MoveTo(c, {x, c.bounds_.y, c.bounds_.w, c.bounds_.h}); }

void Window::SetTop(Control& c, int y) { MoveTo(c, {c.bounds_.x, y, c.bounds_.w, c.bounds_.h}); }

void Window::SetSize(PictureBox& box, int width, int height) {
  if (box.bounds_.w == width && box.bounds_.h == height) return;
  box.Resize(width, height);
  MoveTo(box, {box.bounds_.x, box.bounds_.y, width, height});
}

void Window::MoveTo(Control& c, const Rect& place) {
  if (c.bounds_ == place) return;
  const Rect old = std::exchange(c.bounds_, place);
  if (!c.visible_) return;
  Uncover(c, old);
  Damage(place);
}

void Window::Refresh(PictureBox& box) {
  Damage(OnWindow(box, box.CopyStoredToShown(box.TakeDrawn())));
}

void Window::Repaint(PictureBox& box) { repaints_.emplace_back(&box, box.stored().bounds()); }

void Window::SetPicture(PictureBox& box, const Image& picture) {
  box.SetPicture(picture);
  Damage(box.bounds());
}

void Window::SetCaption(Label& label, const std::string& caption) {
  if (label.caption() == caption) return;
  label.set_caption(caption);
  Damage(label.bounds());
}

void Window::SetText(TextBox& box, const std::string& text) {
  box.set_text(text);
  Damage(box.bounds());
}

void Window::SetFocus(Control* c) {
  if (screen_->focus == c) return;
  if (screen_->focus) screen_->focus->focused_ = false;
  screen_->focus = c;
  if (c) c->focused_ = true;
  DamageAll();
  if (c && c->on_focus) c->on_focus();
}

std::string Window::FocusedName() const { return focus() ? focus()->name() : std::string(); }

// ---- The surface ----

void Window::FillBox(int x1, int y1, int x2, int y2, Rgb colour) {
  PictureBox& s = screen_->Screen;
  const Rect area{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
  FillCorners(s.stored(area), x1, y1, x2, y2, colour);
  repaints_.emplace_back(&s, area);
}

void Window::SetPen(int x, int y) {
  screen_->pen_x = x;
  screen_->pen_y = y;
}

void Window::Print(const std::string& text) {
  PictureBox& s = screen_->Screen;
  // The text shows through the repaint it queues; a Refresh need not look for it.
  const Rect area = fonts_->surface.Draw(s.stored(Rect{}), screen_->pen_x, screen_->pen_y, text,
                                         screen_->text_colour);
  if (!area.Empty()) repaints_.emplace_back(&s, area);
  screen_->pen_x = 0;
  screen_->pen_y += fonts_->surface.LineHeight();
}

int Window::TextWidth(const std::string& text) const { return fonts_->surface.TextWidth(text); }

// ---- Frames ----

void Window::ApplyRepaints() {
  if (repaints_.empty()) return;
  for (auto& [box, area] : repaints_) Damage(OnWindow(*box, box->CopyStoredToShown(area)));
  repaints_.clear();
}

Rect Window::OnWindow(const PictureBox& box, const Rect& area) {
  if (area.Empty()) return {};
  const Rect b = box.bounds();
  return {b.x + box.inset() + area.x, b.y + box.inset() + area.y, area.w, area.h};
}

void Window::Damage(const Rect& area) {
  damage_ = damage_.Union(area.Intersect({0, 0, kClientWidth, kClientHeight}));
}

void Window::DamageAll() { damage_ = {0, 0, kClientWidth, kClientHeight}; }

Image Window::ComposeFrame() const {
  Image frame(kClientWidth, kClientHeight);
  ComposeInto(frame, frame.bounds());
  return frame;
}

void Window::ComposeInto(Image& frame, const Rect& area) const {
  // The surface is opaque and covers all but the window's last column and row, which stay
  // black: only `area` is drawn again, over what the frame held.
  if (!screen_->Screen.visible())
    FillCorners(frame, area.x, area.y, area.x + area.w - 1, area.y + area.h - 1, {});
  const Rect window = frame.bounds().Intersect(area);
  const Rect surface = screen_->Screen.bounds().Intersect(area);
  // Bottom to top: the surface, its own children (clipped to it), then the window's.
  bool on_surface = true;
  for (auto it = screen_->stacking.rbegin(); it != screen_->stacking.rend(); ++it) {
    const Control* c = *it;
    if (c == screen_->Sprite[kGemBox].get()) on_surface = false;
    if (c->visible()) c->Compose(frame, on_surface ? surface : window);
  }
  if (box_) box_->Compose(frame);
}

void Window::MaybePresent(int64_t now) {
  if (damage_.Empty() || now - last_present_ < backend_.RefreshMicros()) return;
  const Rect changed = std::exchange(damage_, Rect{});
  last_present_ = now;
  ++present_count_;
  if (!backend_.WantsFrames()) return;
  ComposeInto(frame_, changed);
  backend_.Present(frame_, changed);
}

// ---- Platform operations ----

MessageAnswer Window::MessageBox(const std::string& text, const std::string& title,
                                 MessageIcon icon, MessageButtons buttons) {
  box_.emplace(text, title, icon, buttons, fonts_->numbers, fonts_->options_box);
  DamageAll();
  while (box_->answer() == MessageAnswer::None) WaitForInput();
  const MessageAnswer answer = box_->answer();
  box_.reset();
  DamageAll();
  return answer;
}

void Window::ShowHelp(const std::string& file, int command, int topic) {
  help_.Open(program_dir_ / file, command, topic, backend_.FrameScale());
  ShowHelpPage();
}

void Window::ShowHelpPage() {
  if (!help_.open()) {
    backend_.PresentHelp(nullptr);
    DamageAll();  // at once, not when the desktop gets round to saying what was covered
    return;
  }
  const Image page = help_.Render();
  backend_.PresentHelp(&page);
}

void Window::UnloadAndShowAgain() { throw ReloadWindow{}; }

void Window::End() { throw EndProgram{}; }
