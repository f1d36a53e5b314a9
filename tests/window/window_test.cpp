// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "window/headless_backend.h"

namespace {

// Every test starts on the headless backend with the window loaded; events are fed through the
// backend's schedule.
class WindowTest : public testing::Test {
 protected:
  WindowTest() { w.Load(); }

  // The delay counts from the backend's current clock, not from the start of the test.
  void At(int ms, PlatformEvent e) { backend.Schedule(backend.NowMicros() + ms * 1000, e); }
  // Pumps until `ms` of the clock have passed.
  void PumpFor(int ms) {
    // The loop ends only because each pump lets the headless clock move on.
    const int64_t end = backend.NowMicros() + ms * 1000;
    while (backend.NowMicros() < end) w.PumpEvents();
  }

  HeadlessBackend backend;
  Window w{backend, KORVALITH_GAME_DIR};
  FScreen& f() { return w.screen(); }
};

// Drawing goes into stored(); neither pumping nor ComposeFrame shows it until Refresh copies it
// into shown().
TEST_F(WindowTest, RasterDrawingShowsOnlyAfterARefresh) {
  PictureBox& screen = f().Screen;
  const Rgb before = screen.shown().At(40, 40);
  FillCorners(screen.stored(), 32, 32, 63, 63, {1, 2, 3});
  PumpFor(5);
  EXPECT_EQ(screen.shown().At(40, 40), before);
  EXPECT_EQ(w.ComposeFrame().At(40, 40), before);
  w.Refresh(screen);
  EXPECT_EQ(w.ComposeFrame().At(40, 40), (Rgb{1, 2, 3}));
}

// A refresh looks only where the picture was drawn since the last one: each place drawn must
// still show, however far apart, and drawing after a refresh must show at the next.
TEST_F(WindowTest, ARefreshShowsEveryPlaceDrawnSinceTheLast) {
  PictureBox& screen = f().Screen;
  // Passing a rectangle to stored() limits what the refresh copies; the two places are far apart,
  // and one refresh must show both.
  FillCorners(screen.stored({40, 40, 8, 8}), 40, 40, 47, 47, {1, 1, 1});
  FillCorners(screen.stored({500, 400, 8, 8}), 500, 400, 507, 407, {2, 2, 2});
  w.Refresh(screen);
  EXPECT_EQ(w.ComposeFrame().At(40, 40), (Rgb{1, 1, 1}));
  EXPECT_EQ(w.ComposeFrame().At(507, 407), (Rgb{2, 2, 2}));
  // After a refresh the same place can be drawn again; the call with no rectangle, as the trailing
  // comment says, counts anywhere in the picture.
  FillCorners(screen.stored({40, 40, 8, 8}), 40, 40, 47, 47, {3, 3, 3});
  FillCorners(screen.stored(), 120, 200, 121, 201, {4, 4, 4});  // anywhere
  w.Refresh(screen);
  EXPECT_EQ(w.ComposeFrame().At(47, 47), (Rgb{3, 3, 3}));
  EXPECT_EQ(w.ComposeFrame().At(120, 200), (Rgb{4, 4, 4}));
}

TEST_F(WindowTest, ABoxMovingAwayUncoversTheStoredPicture) {
  PictureBox& screen = f().Screen;
  PictureBox& box = *f().Sprite[kPlayerBox];
  // The player box is placed at 100, 100 on top of the stored picture.
  w.SetLeft(box, 100);
  w.SetTop(box, 100);
  // Drawn beneath the box and elsewhere, neither refreshed.
  FillCorners(screen.stored(), 100, 100, 131, 131, {5, 5, 5});
  FillCorners(screen.stored(), 300, 300, 310, 310, {6, 6, 6});
  // This pump shows the box where it stands, so the next one sees a move, not a first placing.
  w.PumpEvents();
  w.SetLeft(box, 140);
  w.PumpEvents();
  // Only what the move uncovered is copied from stored to shown; the rest of the stored drawing,
  // never refreshed, stays hidden.
  EXPECT_EQ(screen.shown().At(105, 105), (Rgb{5, 5, 5})) << "the strip the box left is repainted";
  EXPECT_NE(screen.shown().At(135, 105), (Rgb{5, 5, 5})) << "what the box still covers is not";
  EXPECT_NE(screen.shown().At(305, 305), (Rgb{6, 6, 6})) << "nothing else is repainted";
}

TEST_F(WindowTest, FilledBoxesAndPrintedTextShowAtTheNextPump) {
  PictureBox& screen = f().Screen;
  // Raster drawing into stored() stays unseen even after the pump below, unlike FillBox and Print.
  FillCorners(screen.stored(), 400, 300, 410, 310, {6, 6, 6});  // raster drawing, not shown
  w.FillBox(32, 32, 100, 60, {0, 10, 0});
  w.SetTextColour({255, 0, 0});
  w.SetPen(40, 100);
  w.Print("Hello");
  // After printing, the pen goes back to x 0 and down one line of the surface font.
  EXPECT_EQ(f().pen_x, 0);
  EXPECT_EQ(f().pen_y, 100 + w.fonts().surface.LineHeight());
  EXPECT_NE(screen.shown().At(50, 50), (Rgb{0, 10, 0}));
  w.PumpEvents();
  EXPECT_EQ(screen.shown().At(32, 32), (Rgb{0, 10, 0}));
  EXPECT_EQ(screen.shown().At(100, 60), (Rgb{0, 10, 0}));
  // Counts strongly red pixels in an area around the pen's starting point; more than 20 means the
  // text was drawn, without checking glyph shapes.
  int red = 0;
  for (int y = 100; y < 140; ++y)
    for (int x = 40; x < 120; ++x) red += screen.shown().At(x, y).r > 200;
  EXPECT_GT(red, 20) << "the text shows";
  EXPECT_NE(screen.shown().At(405, 305), (Rgb{6, 6, 6}));
  EXPECT_GT(w.TextWidth("Hello world"), w.TextWidth("Hello"));
  // An empty string has no width.
  EXPECT_EQ(w.TextWidth(""), 0);
}

// A box loaded with its picture holds what a box given the picture afterwards holds: the picture
// as it is, padded with black or cut to the box.
TEST(PictureBoxTest, LoadedWithAPictureItHoldsWhatSetPictureGives) {
  // The box is 4 by 3; the pictures are the same size, smaller and larger, so both padding and
  // cutting are compared.
  const Rect bounds{8, 8, 4, 3};
  for (const auto& [w, h] : {std::pair{4, 3}, std::pair{2, 2}, std::pair{6, 5}}) {
    Image picture(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        picture.Set(x, y, {static_cast<uint8_t>(x + 1), static_cast<uint8_t>(y + 1), 9});
    PictureBox set("set", bounds);
    set.SetPicture(picture);
    const PictureBox loaded("loaded", bounds, picture);
    EXPECT_EQ(loaded.stored(), set.stored()) << w << " x " << h;
    // The loaded box shows its picture at once: what it shows equals what the other box stores.
    EXPECT_EQ(loaded.shown(), set.stored()) << w << " x " << h;
  }
}

// Over 1.5 s Timer1 ticks once and Timer2 150 times, so Timer2 ticks every 10 ms and Timer1's
// interval lies above 750 and up to 1500 ms.
TEST_F(WindowTest, TimersTickAtTheirIntervalsAndALateTickComesOnce) {
  int ticks1 = 0, ticks2 = 0;
  f().Timer1.on_tick = [&] { ++ticks1; };
  f().Timer2.on_tick = [&] { ++ticks2; };
  PumpFor(1500);
  EXPECT_EQ(ticks1, 1);
  EXPECT_EQ(ticks2, 150);

  // After a stall of half a second the clock starts anew: one tick of Timer2, not fifty.
  backend.SleepUntil(backend.NowMicros() + 500'000);
  ticks2 = 0;
  w.PumpEvents();
  EXPECT_EQ(ticks2, 1);
}

TEST_F(WindowTest, WaitForTimersReturnsByTheNextTick) {
  int ticks2 = 0;
  f().Timer2.on_tick = [&] { ++ticks2; };
  // Pumping 3 ms first moves the clock off a tick boundary.
  PumpFor(3);
  const int64_t before = backend.NowMicros();
  while (ticks2 == 0) w.WaitForTimers();
  EXPECT_EQ(ticks2, 1);
  // The wait lasts at most one interval of Timer2 plus one pump step.
  EXPECT_LE(backend.NowMicros() - before, f().Timer2.interval_micros + kPumpMicros);
}

TEST_F(WindowTest, WaitForTimersOverSeveralTicksRunsEachOfThemByTheLast) {
  int ticks2 = 0;
  f().Timer2.on_tick = [&] { ++ticks2; };
  PumpFor(3);
  ticks2 = 0;
  const int64_t before = backend.NowMicros();
  // Asked for three ticks, the wait runs all three handlers before it returns, within three
  // intervals plus a pump.
  w.WaitForTimers(3);
  EXPECT_EQ(ticks2, 3);
  EXPECT_LE(backend.NowMicros() - before, 3 * f().Timer2.interval_micros + kPumpMicros);
}

TEST_F(WindowTest, KeysGoToTheControlWithTheFocus) {
  using T = PlatformEvent::Type;
  std::vector<std::string> seen;
  // At first the surface has the focus and hears both key presses and releases.
  f().Screen.on_key_down = [&](int key) { seen.push_back("down " + std::to_string(key)); };
  f().Screen.on_key_up = [&](int key) { seen.push_back("up " + std::to_string(key)); };
  At(1, MakeEvent(T::KeyDown, Key::Down));
  At(2, MakeEvent(T::KeyUp, Key::Down));
  PumpFor(5);
  EXPECT_EQ(seen, (std::vector<std::string>{"down 40", "up 40"}));

  // The text box edits by itself; the surface hears nothing meanwhile.
  w.SetFocus(&f().TB_Password);
  // From "AB", the typed 'C' gives "ABC", the two Backspaces leave "A", and the released Left
  // changes nothing.
  w.SetText(f().TB_Password, "AB");
  PlatformEvent c = MakeEvent(T::Char);
  c.ch = 'C';
  At(1, c);
  At(2, MakeEvent(T::KeyDown, Key::Backspace));
  At(3, MakeEvent(T::KeyDown, Key::Backspace));
  At(4, MakeEvent(T::KeyUp, Key::Left));
  PumpFor(6);
  EXPECT_EQ(f().TB_Password.text(), "A");
  EXPECT_EQ(seen.size(), 2u);

  // The slider moves its knob with the arrow keys.
  w.SetFocus(&f().SL_Speed);
  // From 10, Right and Up each add one and Left takes one away: 11.
  f().SL_Speed.set_value(10);
  At(1, MakeEvent(T::KeyDown, Key::Right));
  At(2, MakeEvent(T::KeyDown, Key::Up));
  At(3, MakeEvent(T::KeyDown, Key::Left));
  PumpFor(5);
  EXPECT_EQ(f().SL_Speed.value(), 11);

  // After the resize the focus moves off the slider.
  At(1, MakeEvent(T::Resized));
  PumpFor(5);
  EXPECT_EQ(w.FocusedName(), "Screen") << "a resize gives the surface the focus";
}

TEST_F(WindowTest, MouseButtonsGoToTheControlUnderThePointer) {
  using T = PlatformEvent::Type;
  int downs = 0, ups = 0, clicks = 0;
  f().Screen.on_mouse_down = [&] { ++downs; };
  f().Screen.on_mouse_up = [&] { ++ups; };
  f().Buttons[0]->on_click = [&] { ++clicks; };
  // The press is on the surface; the release over the button still goes to the surface, so the
  // button gets no click.
  At(1, MakeEvent(T::MouseDown, 0, 50, 50));
  At(2, MakeEvent(T::MouseUp, 0, 220, 280));  // released over a button: still the surface's
  PumpFor(4);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);

  // Pressed and released on the button: a click, and the surface hears no press.
  At(1, MakeEvent(T::MouseDown, 0, 220, 280));
  At(2, MakeEvent(T::MouseUp, 0, 220, 280));
  PumpFor(4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 1) << "a press on a control over the surface is not the surface's";

  w.Show(f().SL_Speed);
  // The knob starts at 0; pressed 12 pixels from the left and dragged to 12 pixels from the right,
  // it gives 2000 before any release.
  f().SL_Speed.set_value(0);
  const Rect slider = f().SL_Speed.bounds();
  At(1, MakeEvent(T::MouseDown, 0, slider.x + 12, slider.y + 10));
  At(2, MakeEvent(T::MouseMove, 0, slider.x + slider.w - 12, slider.y + 10));
  PumpFor(4);
  EXPECT_EQ(f().SL_Speed.value(), 2000) << "the pressed slider follows the pointer";
}

TEST_F(WindowTest, TheTextBoxEditsAtItsCaret) {
  using T = PlatformEvent::Type;
  // Letters are typed; < > ^ $ # ~ are Left, Right, Home, End, Delete, Backspace.
  const struct {
    const char* keys;
    const char* text;
    size_t caret;
  } cases[] = {
      {"ab<c", "acb", 2}, {"abc^#", "bc", 0},  {"abc<<~", "bc", 0}, {"ab^C$D", "CabD", 4},
      {"a>>^<~", "a", 0}, {"abc<#$", "ab", 2}, {"^#~", "", 0},
  };
  w.SetFocus(&f().TB_Password);
  for (const auto& c : cases) {
    w.SetText(f().TB_Password, "");
    int t = 1;
    for (const char* k = c.keys; *k; ++k) {
      // A code's position in this string picks the key at the same index of keys.
      const char* const codes = "<>^$#~";
      const int keys[] = {Key::Left, Key::Right, Key::Home, Key::End, Key::Delete, Key::Backspace};
      if (const char* at = std::strchr(codes, *k)) {
        At(t++, MakeEvent(T::KeyDown, keys[at - codes]));
      } else {
        PlatformEvent typed = MakeEvent(T::Char);
        typed.ch = *k;
        At(t++, typed);
      }
    }
    // Pumps two milliseconds past the last event, so every key arrives before the check.
    PumpFor(t + 2);
    EXPECT_EQ(f().TB_Password.text(), c.text) << c.keys;
    EXPECT_EQ(f().TB_Password.caret(), c.caret) << c.keys;
  }
}

TEST_F(WindowTest, APictureClickedLeavesTheKeyboardWhereItWas) {
  using T = PlatformEvent::Type;
  w.SetFocus(&f().TB_Password);
  // The same check for the surface itself and for the player box; the box is moved to 300, 300
  // first so its bounds are known.
  for (const Control* c : {static_cast<const Control*>(&f().Screen),
                           static_cast<const Control*>(f().Sprite[kPlayerBox].get())}) {
    w.SetLeft(*f().Sprite[kPlayerBox], 300);
    w.SetTop(*f().Sprite[kPlayerBox], 300);
    // The surface point 100, 350 is clicked, the box at its top-left corner.
    const Rect b = c == &f().Screen ? Rect{100, 350, 1, 1} : c->bounds();
    At(1, MakeEvent(T::MouseDown, 0, b.x, b.y));
    At(2, MakeEvent(T::MouseUp, 0, b.x, b.y));
    PumpFor(4);
    EXPECT_EQ(w.FocusedName(), "TB_Password") << c->name();
  }
}

// Each change below is undone by the second Load: shown again, hidden again, caption "0", slider
// at 0, no option selected, focus on the surface and the timer's handler emptied.
TEST_F(WindowTest, LoadingAgainRestoresEveryControlAndDropsItsHandlers) {
  w.Hide(*f().Buttons[2]);
  w.Show(f().LA_Wrong);
  w.SetCaption(f().levelanzeige, " 7");
  f().SL_Speed.set_value(300);
  f().Timer1.on_tick = [] {};
  w.Load();
  EXPECT_TRUE(f().Buttons[2]->visible());
  EXPECT_FALSE(f().LA_Wrong.visible());
  EXPECT_EQ(f().levelanzeige.caption(), "0");
  EXPECT_EQ(f().SL_Speed.value(), 0);
  EXPECT_EQ(f().Options.selected(), -1);
  EXPECT_EQ(w.FocusedName(), "Screen");
  EXPECT_FALSE(f().Timer1.on_tick);
}

// The desktop keeps no copy of a covered window: what it uncovers must be sent again, even
// where the game drew nothing new since.
TEST_F(WindowTest, UncoveredPartsAreSentAgainAtOnce) {
  using T = PlatformEvent::Type;
  // Escape aimed at the help window closes it, which uncovers the game window.
  PlatformEvent close_help = MakeEvent(T::KeyDown, Key::Escape);
  close_help.window = WindowId::Help;
  const struct {
    const char* name;
    PlatformEvent event;
  } cases[] = {
      {"the desktop uncovers the window", MakeEvent(T::Exposed)},
      {"the help window closes", close_help},
  };
  for (const auto& c : cases) {
    // The help window is opened and left for 100 ms so earlier presents are done before counting.
    w.ShowHelp("korvalithhelp.hlp", kHelpContents, 0);
    PumpFor(100);
    const int64_t presented = w.present_count();
    At(1, c.event);
    PumpFor(100);
    // A present must follow the event though the game drew nothing new.
    EXPECT_GT(w.present_count(), presented) << c.name;
  }
  // The last case closed the help window.
  EXPECT_FALSE(backend.help_shown);
}

// MessageBox blocks and pumps until answered, so the keys scheduled 5 ms ahead arrive while it
// waits.
TEST_F(WindowTest, MessageBoxAnswers) {
  using T = PlatformEvent::Type;
  const struct {
    const char* name;
    MessageButtons buttons;
    std::vector<int> keys;
    MessageAnswer answer;
  } cases[] = {
      {"Return answers Yes", MessageButtons::YesNo, {Key::Return}, MessageAnswer::Yes},
      {"Escape answers No", MessageButtons::YesNo, {Key::Escape}, MessageAnswer::No},
      {"Right then Return answers No",
       MessageButtons::YesNo,
       {Key::Right, Key::Return},
       MessageAnswer::No},
      {"Return answers OK", MessageButtons::Ok, {Key::Return}, MessageAnswer::Ok},
      {"Escape answers OK", MessageButtons::Ok, {Key::Escape}, MessageAnswer::Ok},
  };
  int surface_keys = 0;
  f().Screen.on_key_down = [&](int) { ++surface_keys; };
  for (const auto& c : cases) {
    int t = 5;
    // Keys start 5 ms from now, one per millisecond, in the order given.
    for (int key : c.keys) At(t++, MakeEvent(T::KeyDown, key));
    EXPECT_EQ(w.MessageBox("Do you really want to quit?", "Quit Game...", MessageIcon::Question,
                           c.buttons),
              c.answer)
        << c.name;
    // The count stays 0 across all cases: the box's keys never reach the surface.
    EXPECT_EQ(surface_keys, 0) << "the box takes the keys, not the surface";
  }
}

TEST_F(WindowTest, MessageBoxAnswersAClickOnItsButtonAndOnlyThere) {
  using T = PlatformEvent::Type;
  // Built with the fonts the window uses, so its button rectangles match those of the box shown
  // below.
  const MessageBoxState layout("Question?", "Title", MessageIcon::Question, MessageButtons::YesNo,
                               w.fonts().numbers, w.fonts().options_box);
  const Rect yes = layout.ButtonRect(0), no = layout.ButtonRect(1);
  const auto middle = [](const Rect& r) { return std::make_pair(r.x + r.w / 2, r.y + r.h / 2); };
  // Halfway across the gap between the right edge of Yes and the left edge of No, at the buttons'
  // middle height.
  const std::pair<int, int> between{(yes.x + yes.w + no.x) / 2, yes.y + yes.h / 2};
  const std::pair<int, int> above_no{no.x + no.w / 2, no.y - 4};
  const struct {
    const char* name;
    std::pair<int, int> down, up;
    // Return answers Yes and Escape No, so where the answer differs from the key's, the click gave
    // it.
    int key_after;  // answers when the click did not
    MessageAnswer answer;
  } cases[] = {
      {"a click on No", middle(no), middle(no), Key::Return, MessageAnswer::No},
      {"a click on Yes", middle(yes), middle(yes), Key::Escape, MessageAnswer::Yes},
      {"between the buttons", between, between, Key::Escape, MessageAnswer::No},
      {"just above No", above_no, above_no, Key::Return, MessageAnswer::Yes},
      {"down on Yes, up on No", middle(yes), middle(no), Key::Escape, MessageAnswer::No},
  };
  for (const auto& c : cases) {
    At(5, MakeEvent(T::MouseDown, 0, c.down.first, c.down.second));
    At(6, MakeEvent(T::MouseUp, 0, c.up.first, c.up.second));
    At(50, MakeEvent(T::KeyDown, c.key_after));
    EXPECT_EQ(w.MessageBox("Question?", "Title", MessageIcon::Question, MessageButtons::YesNo),
              c.answer)
        << c.name;
    // Lets any key left unused pass before the next case, so it cannot answer the next box.
    PumpFor(60);
  }
}

}  // namespace
