// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/f_screen.h"

#include <string>

#include "window/pictures.h"

namespace {

constexpr Rgb kNumberGreen{0, 192, 0};
constexpr Rgb kBlue{0, 0, 255};

template <class T, size_t N, class Make>
std::array<std::unique_ptr<T>, N> MakeArray(Make make) {
  std::array<std::unique_ptr<T>, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = make(static_cast<int>(i));
  return out;
}

std::string Indexed(const char* name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

}  // namespace

ScreenPictures::ScreenPictures(const std::filesystem::path& assets)
    : assets_dir(assets),
      password_prompt(LoadPicture(assets, "password-prompt.png")),
      ok_button(LoadPicture(assets, "ok-button.png")),
      wrong_password(LoadPicture(assets, "wrong-password.png")),
      minimize(LoadPicture(assets, "icon-minimize.png")),
      quit(LoadPicture(assets, "icon-quit.png")),
      help(LoadPicture(assets, "icon-help.png")) {
  for (size_t i = 0; i < 4; ++i) {
    buttons[i] = LoadPicture(assets, "button-" + std::to_string(i) + ".png");
    buttons_lit[i] = LoadPicture(assets, "button-" + std::to_string(i) + "-lit.png");
  }
}

// Members are built in their order in the header, where Option1 comes before Options, so every
// Option1[i].get() used to make Options already points at a made button.
FScreen::FScreen(const ScreenPictures& pictures, const Fonts& fonts)
    : Screen("Screen", {0, 0, 640, 480}, LoadPicture(pictures.assets_dir, "frame.png")),
      Sprite(MakeArray<PictureBox, 2>([](int i) {
        // Each sprite box sits 40 px right of the one before: kGemBox (0) starts at x 16 and
        // kPlayerBox (1) at x 56, both 32 by 32 at y 536.
        return std::make_unique<PictureBox>(Indexed("Sprite", i), Rect{16 + 40 * i, 536, 32, 32});
      })),
      Option1(MakeArray<OptionButton, 6>([&](int i) {
        // Captions are powers of two taken from the index: 1 << i gives "1", "2", "4", "8", "16",
        // "32", on rows 16 px apart, so Option1(5) is at y 112.
        return std::make_unique<OptionButton>(Indexed("Option1", i), Rect{32, 32 + 16 * i, 33, 17},
                                              fonts.options, std::to_string(1 << i));
      })),
      Options({Option1[0].get(), Option1[1].get(), Option1[2].get(), Option1[3].get(),
               Option1[4].get(), Option1[5].get()}),
      LA_Password("LA_Password", {112, 120, 450, 40}),
      TB_Password("TB_Password", {160, 184, 257, 41}, fonts.password, kBlue),
      CB_Password("CB_Password", {432, 176, 88, 49}),
      Strich("Strich", 152, 226, 424, 226, 3, kBlue),
      LA_Wrong("LA_Wrong", {48, 256, 536, 43}, true),
      Picture3("Picture3", {560, 8, 18, 18}, true),
      Picture1("Picture1", {576, 8, 18, 18}, true),
      Picture2("Picture2", {592, 8, 18, 18}, true),
      LA_Speed("LA_Speed", {32, 0, 57, 32}, fonts.speed_value, kBlue, LabelLook::SystemPanel, ""),
      Label1("Label1", {88, 0, 73, 32}, fonts.speed_words, {0, 0, 0}, LabelLook::SystemPanel,
             "FAST"),
      SL_Speed("SL_Speed", {160, 0, 369, 32}, 0, 2000),
      Label2("Label2", {528, 0, 81, 32}, fonts.speed_words, {0, 0, 0}, LabelLook::SystemPanel,
             "SLOW"),
      levelanzeige("levelanzeige", {30, 420, 81, 27}, fonts.numbers, kNumberGreen,
                   LabelLook::Transparent, "0"),
      movesanzeige("movesanzeige", {214, 420, 81, 27}, fonts.numbers, kNumberGreen,
                   LabelLook::Transparent, "0"),
      BMoves("BMoves", {436, 420, 81, 27}, fonts.numbers, kNumberGreen, LabelLook::Transparent,
             "0"),
      LA_Note("LA_Note", {32, 36, 576, 26}, fonts.numbers, kNumberGreen, LabelLook::Boxed, "") {
  // The menu buttons must exist before HideUntilShown and Stack, which read Buttons_f, Buttons_t
  // and Buttons; called earlier, they would read empty pointers.
  MakeMenuButtons(pictures);
  LA_Password.SetPicture(pictures.password_prompt);
  CB_Password.SetPicture(pictures.ok_button);
  LA_Wrong.SetPicture(pictures.wrong_password);
  Picture1.SetPicture(pictures.minimize);
  Picture2.SetPicture(pictures.quit);
  Picture3.SetPicture(pictures.help);
  HideUntilShown();
  // Each handler keeps its own index by value and holds `this`, so the screen must stay where it
  // was built while a click can reach these lambdas.
  for (int i = 0; i < 6; ++i)
    Option1[static_cast<size_t>(i)]->on_click = [this, i] { Options.Select(i); };
  // Stack runs last because it needs every control, including the menu buttons.
  Stack();
}

// Three sets of four boxes share one row pattern: Buttons_f at x 136 and Buttons_t at x 368 use
// button_y, and Buttons at x 208 uses menu_y. Buttons_t gets the lit pictures and the other two
// get the plain ones.
void FScreen::MakeMenuButtons(const ScreenPictures& pictures) {
  // Rows are 24 px apart, but the last one is 48 px below the third (568 to 616, and 320 to 368),
  // which leaves one row free.
  const int button_y[] = {520, 544, 568, 616};
  const int menu_y[] = {272, 296, 320, 368};
  for (int i = 0; i < 4; ++i) {
    const auto n = static_cast<size_t>(i);
    Buttons_f[n] =
        std::make_unique<PictureBox>(Indexed("Buttons_f", i), Rect{136, button_y[i], 215, 24});
    Buttons_t[n] =
        std::make_unique<PictureBox>(Indexed("Buttons_t", i), Rect{368, button_y[i], 215, 24});
    Buttons[n] = std::make_unique<PictureBox>(Indexed("Buttons", i), Rect{208, menu_y[i], 215, 24});
    Buttons_f[n]->SetPicture(pictures.buttons[n]);
    Buttons_t[n]->SetPicture(pictures.buttons_lit[n]);
    Buttons[n]->SetPicture(pictures.buttons[n]);
  }
}

// Screen, Sprite, Buttons, Picture1 to Picture3 and the three number labels are not in the hidden
// list, so they start visible.
void FScreen::HideUntilShown() {
  std::vector<Control*> hidden = {&LA_Password, &TB_Password, &CB_Password, &Strich, &LA_Wrong,
                                  &LA_Speed,    &Label1,      &SL_Speed,    &Label2, &LA_Note};
  for (auto& o : Option1) hidden.push_back(o.get());
  for (int i = 0; i < 4; ++i) {
    hidden.push_back(Buttons_f[static_cast<size_t>(i)].get());
    hidden.push_back(Buttons_t[static_cast<size_t>(i)].get());
  }
  for (Control* c : hidden) c->visible_ = false;
}

// Stack appends to `stacking` without clearing it, so it must run only once for each FScreen. The
// order, from the top, is LA_Note, the options, the lit and then the plain side buttons, the
// player box above the gem box, the named controls, the title buttons, and Screen at the bottom.
void FScreen::Stack() {
  stacking.push_back(&LA_Note);
  for (auto& o : Option1) stacking.push_back(o.get());
  for (auto& b : Buttons_t) stacking.push_back(b.get());
  for (auto& b : Buttons_f) stacking.push_back(b.get());
  stacking.push_back(Sprite[kPlayerBox].get());
  stacking.push_back(Sprite[kGemBox].get());
  for (Control* c :
       std::initializer_list<Control*>{&LA_Speed, &Label1, &SL_Speed, &Label2, &Picture3, &Picture1,
                                       &Picture2, &LA_Wrong, &CB_Password, &Strich, &TB_Password,
                                       &LA_Password, &levelanzeige, &movesanzeige, &BMoves})
    stacking.push_back(c);
  for (auto& b : Buttons) stacking.push_back(b.get());
  stacking.push_back(&Screen);
}

FBitmaps::FBitmaps(const std::filesystem::path& assets)
    : Bitmap(LoadPicture(assets, "sprites.png")), Mask(::MaskOf(Bitmap)) {
  // Each smaller sheet is kept with its own mask, in the order 24, 16, 12, 8.
  for (const int cell : {24, 16, 12, 8}) {
    Image sheet = LoadPicture(assets, "sprites-" + std::to_string(cell) + ".png");
    Image mask = ::MaskOf(sheet);
    Smaller.push_back({cell, std::move(sheet), std::move(mask)});
  }
}

// A linear search by cell size; any size without a sheet, such as 32, falls back to the full-size
// Bitmap.
const Image& FBitmaps::BitmapOf(int cell) const {
  for (const Sheet& s : Smaller)
    if (s.cell == cell) return s.bitmap;
  return Bitmap;
}

// Looked up the same way as BitmapOf, so a bitmap and its mask always come from the same sheet.
const Image& FBitmaps::MaskOf(int cell) const {
  for (const Sheet& s : Smaller)
    if (s.cell == cell) return s.mask;
  return Mask;
}
