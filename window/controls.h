// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls of a window: what each holds, how it looks, and the handlers the game gives it.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "window/font.h"
#include "window/image.h"

class Control {
 public:
  Control(std::string name, Rect bounds) : name_(std::move(name)), bounds_(bounds) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  const Rect& bounds() const { return bounds_; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }

  bool focused() const { return focused_; }

  // Draws the control onto the frame being composed, clipped to `clip`.
  virtual void Compose(Image& frame, const Rect& clip) const = 0;
  virtual bool TakesFocus() const { return false; }

  // Input the window routes here: keys while the control has the keyboard, the mouse over it.
  // Controls that edit or move by themselves (the text box, the slider) answer their own keys;
  // what a key means to the game is the handlers' business.
  virtual void KeyDown(int key) {
    if (on_key_down) on_key_down(key);
  }
  virtual void KeyUp(int key) {
    if (on_key_up) on_key_up(key);
  }
  virtual void Char(char ch) {
    if (on_char) on_char(ch);
  }
  virtual void MouseDown(int window_x) {
    (void)window_x;
    if (on_mouse_down) on_mouse_down();
  }
  // The pointer moved while the button that went down on this control is held: whether the
  // control follows it.
  virtual bool Drag(int window_x) {
    (void)window_x;
    return false;
  }

  std::function<void(int key)> on_key_down, on_key_up;
  std::function<void()> on_mouse_down, on_mouse_up;
  std::function<void(int x, int y)> on_press_at;  // where the button went down, in the window
  std::function<void(int x, int y)> on_drag_at;   // where it moved to while held, in the window
  std::function<void(int x, int y)> on_right_press_at;  // a right press, where one means more
  std::function<void(char ch)> on_char;           // a typed character
  std::function<void()> on_click;
  std::function<void()> on_mouse_move;
  std::function<void()> on_focus;

 private:
  friend class Window;    // showing, hiding, moving and focus go through the window
  friend struct FScreen;  // sets what is hidden at load
  std::string name_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool focused_ = false;
};

// A periodic timer of the window: the window runs it, its handler says what a tick means.
struct Timer {
  int64_t interval_micros;
  std::function<void()> on_tick;
};

// A picture area with a stored image that all drawing goes into, and the shown image that the
// window displays: Refresh shows what was drawn into the stored one; repaints copy parts of it.
class PictureBox : public Control {
 public:
  PictureBox(std::string name, Rect bounds, bool framed = false);
  // A box that is loaded with its picture, which is kept as it comes: no empty picture is made
  // first only to be drawn over.
  PictureBox(std::string name, Rect bounds, Image picture);

  // For drawing anywhere in the stored picture, or only within `area`: Refresh then needs to
  // look at no more than that.
  Image& stored() { return stored(stored_.bounds()); }
  Image& stored(const Rect& area) {
    drawn_ = drawn_.Union(area.Intersect(stored_.bounds()));
    return stored_;
  }
  const Image& stored() const { return stored_; }
  // Where the stored picture was drawn into since the last call.
  Rect TakeDrawn() { return std::exchange(drawn_, Rect{}); }
  const Image& shown() const { return shown_; }
  bool framed() const { return framed_; }
  // Where the picture starts inside the box (a frame takes one pixel).
  int inset() const { return framed_ ? 1 : 0; }

  void SetPicture(const Image& picture);  // stored and shown at once, as loading a picture does
  // A fresh black picture of the new size; the window moves the bounds (Window::SetSize).
  void Resize(int width, int height);
  // Shows the stored picture within `area` (the box's own picture coordinates); returns the
  // band of it that changed, empty when none did.
  Rect CopyStoredToShown(const Rect& area);

  void Compose(Image& frame, const Rect& clip) const override;

 private:
  bool framed_;
  Image stored_, shown_;
  Rect drawn_;
};

// Boxed: the text on a black box of its own width, like the number panels of the frame.
enum class LabelLook { Transparent, SystemPanel, Boxed };

class Label : public Control {
 public:
  Label(std::string name, Rect bounds, const Font& font, Rgb colour, LabelLook look,
        std::string caption);
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption) { caption_ = std::move(caption); }
  void Compose(Image& frame, const Rect& clip) const override;

 private:
  const Font& font_;
  Rgb colour_;
  LabelLook look_;
  std::string caption_;
};

class TextBox : public Control {
 public:
  TextBox(std::string name, Rect bounds, const Font& font, Rgb colour);
  const std::string& text() const { return text_; }
  size_t caret() const { return caret_; }
  void set_text(std::string text);  // the caret goes to its end
  // A typed character, at the caret: the key-press handler may change it (0 drops it) first.
  void Type(char ch);
  void Compose(Image& frame, const Rect& clip) const override;
  bool TakesFocus() const override { return true; }
  // Editing keys: Backspace, Delete, Left, Right, Home, End; Return is typed.
  void KeyDown(int key) override;
  void Char(char ch) override { Type(ch); }

  std::function<void(char&)> on_key_press;

 private:
  const Font& font_;
  Rgb colour_;
  std::string text_;
  size_t caret_ = 0;
};

class OptionButton : public Control {
 public:
  OptionButton(std::string name, Rect bounds, const Font& font, std::string caption);
  bool selected() const { return selected_; }
  void Compose(Image& frame, const Rect& clip) const override;
  bool TakesFocus() const override { return true; }

 private:
  friend class OptionGroup;
  const Font& font_;
  std::string caption_;
  bool selected_ = false;
};

// Option buttons of one group: selecting one clears the others and runs the group's handler.
class OptionGroup {
 public:
  explicit OptionGroup(std::vector<OptionButton*> buttons);
  void Select(int index);  // as the user's click does
  int selected() const;    // -1 when none
  std::function<void(int)> on_select;

 private:
  std::vector<OptionButton*> buttons_;
};

class Slider : public Control {
 public:
  Slider(std::string name, Rect bounds, int minimum, int maximum);
  int value() const { return value_; }
  // A value set by the program: clamped, no notification.
  void set_value(int value);
  // A value set by the user: clamped, notified when it changed.
  void UserSets(int value);
  int ValueAtX(int window_x) const;  // the value under a pointer position
  // A press beside the knob moves it a page towards the pointer; on the knob, nothing yet.
  void Press(int window_x);
  void Compose(Image& frame, const Rect& clip) const override;
  bool TakesFocus() const override { return true; }
  void KeyDown(int key) override;  // the arrow keys move the knob by one
  void MouseDown(int window_x) override { Press(window_x); }
  bool Drag(int window_x) override;

  std::function<void(int)> on_change;
  static constexpr int kPage = 100;

 private:
  int KnobX() const;
  int minimum_, maximum_, value_;
};

class Line : public Control {
 public:
  Line(std::string name, int x1, int y1, int x2, int y2, int width, Rgb colour);
  void Compose(Image& frame, const Rect& clip) const override;

 private:
  Rgb colour_;
};
