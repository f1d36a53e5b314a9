#include "window/help_viewer.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "window/keys.h"

namespace {

using T = PlatformEvent::Type;

// A replayed journal may hold any number of wheel steps; the page stops at its ends.
TEST(HelpViewer, AWheelOfAnySizeStopsAtTheEndOfThePage) {
  std::string text = "#1 Long\n";
  for (int i = 0; i < 60; ++i) text += "line " + std::to_string(i) + "\n";
  const struct {
    int steps;  // positive: up
    bool to_top;
  } cases[] = {{1'000'000'000, true}, {INT_MAX, true}, {-1'000'000'000, false}, {INT_MIN, false}};
  for (const auto& c : cases) {
    std::istringstream in(text);
    HelpViewer viewer;
    viewer.Show(in, kHelpContents, 0);
    if (c.to_top) {
      for (int i = 0; i < 5; ++i) viewer.HandleEvent(MakeEvent(T::KeyDown, Key::PageDown));
    }
    EXPECT_TRUE(viewer.HandleEvent(MakeEvent(T::Wheel, 0, 0, c.steps))) << c.steps;
    const int further = c.to_top ? Key::Up : Key::Down;
    EXPECT_FALSE(viewer.HandleEvent(MakeEvent(T::KeyDown, further)))
        << c.steps << ": not at the end";
  }
}

}  // namespace
