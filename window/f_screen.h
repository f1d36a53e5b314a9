// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's controls as loaded. Unloading the window and showing it again makes a new
// FScreen, so every control is back in this state.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "window/controls.h"

struct Fonts {
  FaceFile bold{FontFace::SansBold}, regular{FontFace::SansRegular};
  Font surface{bold, 32};          // the surface's text: Arial 24 pt bold
  Font numbers{bold, 18};          // the three number labels: 13.5 pt bold
  const Font& password = surface;  // the password box: 24 pt bold, the same face
  Font speed_value{regular, 32};
  Font speed_words{bold, 24};  // FAST and SLOW: 18 pt bold
  Font options{regular, 11};
  Font options_box{regular, 15};  // message boxes and the help text
};

// The title menu's buttons: START GAME, ENTER PASSWORD, SHOW HELP, QUIT GAME.
inline constexpr size_t kMenuButtons = 4;

// The main window's small pictures, read from disk once and used again at every load. The
// surface's frame is read at each load instead: kept, it would be a third copy of the surface.
struct ScreenPictures {
  explicit ScreenPictures(const std::filesystem::path& assets_dir);
  std::filesystem::path assets_dir;
  std::array<Image, kMenuButtons> buttons, buttons_lit;
  Image password_prompt, ok_button, wrong_password;
  Image minimize, quit, help;
};

// The two floating sprite boxes, by their index in Sprite.
inline constexpr int kGemBox = 0;
inline constexpr int kPlayerBox = 1;

struct FScreen {
  FScreen(const ScreenPictures& pictures, const Fonts& fonts);

  PictureBox Screen;
  std::array<std::unique_ptr<PictureBox>, 2> Sprite;  // kGemBox, kPlayerBox
  std::array<std::unique_ptr<OptionButton>, 6> Option1;
  OptionGroup Options;
  std::array<std::unique_ptr<PictureBox>, kMenuButtons> Buttons_f, Buttons_t, Buttons;
  PictureBox LA_Password;
  TextBox TB_Password;
  PictureBox CB_Password;
  Line Strich;
  PictureBox LA_Wrong;
  PictureBox Picture3, Picture1, Picture2;
  Label LA_Speed, Label1;
  Slider SL_Speed;
  Label Label2;
  Label levelanzeige, movesanzeige, BMoves;
  Label LA_Note;  // the play aids' word on the field: thinking, the hint's worth, no solution
  // The whole window's: a key released wherever the keyboard was, and the keyboard gone to
  // another window.
  std::function<void(int key)> on_key_released;
  std::function<void()> on_keyboard_lost;
  // A file dropped on the window, and the clipboard's text on Ctrl+V.
  std::function<void(const std::string&)> on_file_dropped, on_text_pasted;

  Timer Timer1{1'000'000, nullptr};
  Timer Timer2{10'000, nullptr};

  // Top of the stacking order first. The surface's own children sit directly above it.
  std::vector<Control*> stacking;
  Control* focus = nullptr;

  Rgb text_colour{0, 0, 255};  // the surface's pen
  int pen_x = 0, pen_y = 0;

 private:
  void MakeMenuButtons(const ScreenPictures& pictures);
  void HideUntilShown();  // the controls that only some screens show
  void Stack();           // the stacking order, top first
};

// The hidden holder of the sprite sheet and its mask, and of the same sheet drawn with smaller
// cells ("sprites-N.png", N the pixels of a cell).
struct FBitmaps {
  explicit FBitmaps(const std::filesystem::path& assets_dir);
  Image Bitmap, Mask;
  struct Sheet {
    int cell;
    Image bitmap, mask;
  };
  std::vector<Sheet> Smaller;

  // The sheet and mask of `cell`-pixel cells; the full-size one for any size not drawn.
  const Image& BitmapOf(int cell) const;
  const Image& MaskOf(int cell) const;
};
