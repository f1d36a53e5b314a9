// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <string>

#include "screens/screens.h"
#include "startup/data_files.h"

namespace {

// A count of the idle seconds' cycle (100..999) past its timeout: the timer then leaves the speed
// controls alone until they are used again.
constexpr int16_t kIdlePastTheTimeout = 899;

// The slider, its two labels, the value label and every option button are always shown or hidden
// together.
void SetSpeedControlsVisible(Game& g, bool visible) {
  FScreen& f = g.w.screen();
  for (Control* c : std::initializer_list<Control*>{&f.SL_Speed, &f.Label1, &f.Label2, &f.LA_Speed})
    g.w.SetVisible(*c, visible);
  for (auto& option : f.Option1) g.w.SetVisible(*option, visible);
}

void SetIconsVisible(Game& g, bool visible) {
  FScreen& f = g.w.screen();
  for (PictureBox* icon : {&f.Picture1, &f.Picture2, &f.Picture3}) g.w.SetVisible(*icon, visible);
}

}  // namespace

void ShowIcons(Game& g, int flag) {
  SetIconsVisible(g, flag != 0);
  // Flag 0 sets the idle count to 899. That is inside the 100 to 999 cycle, so the timer never
  // reaches the timeout again until the controls are used.
  if (flag == 0) g.s.IdleSeconds = kIdlePastTheTimeout;
  g.w.Repaint(g.w.screen().Screen);
}

void ShowSpeedControls(Game& g) {
  SetIconsVisible(g, false);
  // Resetting to 0 starts the countdown after which the timer hides the controls again.
  g.s.IdleSeconds = 0;
  SetSpeedControlsVisible(g, true);
}

void HideSpeedControls(Game& g) {
  SetSpeedControlsVisible(g, false);
  SetIconsVisible(g, true);
}

void LoadSpeed(Game& g) {
  ReadSpeedFile(g.s);
  FScreen& f = g.w.screen();
  // BUGFIX: a delay outside the slider's range from an edited file stands at the nearest end.
  f.SL_Speed.set_value(g.s.StepDelay);
  g.w.SetCaption(f.LA_Speed, std::to_string(g.s.StepDelay));
  // Option i stands for a step of 1 << i pixels. A StepPixels that is not 1, 2, 4, 8, 16 or 32
  // selects nothing here.
  for (int i = 0; i < 6; ++i)
    if (g.s.StepPixels == 1 << i) f.Options.Select(i);
}

void SaveSpeed(Game& g) { WriteSpeedFile(g.s); }

void ConnectSpeedHandlers(Game& g) {
  FScreen& f = g.w.screen();
  // The slider never keeps the keyboard. Arrow keys go back to the surface and so stay moves for
  // the game.
  f.SL_Speed.on_focus = [&g] { g.w.SetFocus(&g.w.screen().Screen); };
  f.SL_Speed.on_change = [&g](int value) {
    g.s.StepDelay = static_cast<int16_t>(value);
    g.w.SetCaption(g.w.screen().LA_Speed, std::to_string(value));
    // Every change is written to the speed file at once and counts as use, which restarts the idle
    // countdown.
    SaveSpeed(g);
    g.s.IdleSeconds = 0;
    g.w.SetFocus(&g.w.screen().Screen);
  };
  f.Options.on_select = [&g](int i) {
    g.s.StepPixels = static_cast<int16_t>(1 << i);
    g.w.MarkChanged();
    SaveSpeed(g);
    g.s.IdleSeconds = 0;
    g.w.SetFocus(&g.w.screen().Screen);
  };
  f.Picture1.on_click = [&g] { g.w.Minimize(); };
  f.Picture2.on_click = [&g] {
    // The game ends only on Yes. Otherwise the surface gets the keyboard back.
    if (g.w.MessageBox("Do you really want to quit?", "Quit Game...", MessageIcon::Question,
                       MessageButtons::YesNo) == MessageAnswer::Yes)
      g.w.End();
    g.w.SetFocus(&g.w.screen().Screen);
  };
  f.Picture3.on_click = [&g] {
    g.w.ShowHelp("korvalithhelp.hlp", kHelpTopic, 2);
    g.w.SetFocus(&g.w.screen().Screen);
  };
}
