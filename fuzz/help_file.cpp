// The help file: read, then every topic opened, scrolled through and each of its lines clicked.

#include <cstdint>
#include <sstream>
#include <string>

#include "window/help_viewer.h"
#include "window/keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  HelpViewer viewer;
  viewer.Show(text, kHelpContents, 0);
  using T = PlatformEvent::Type;
  for (int topic = '1'; topic <= '9'; ++topic) {
    viewer.HandleEvent(MakeEvent(T::KeyDown, topic));
    for (int key : {Key::PageDown, Key::Down, Key::PageUp, Key::Up})
      viewer.HandleEvent(MakeEvent(T::KeyDown, key));
    for (int y = 0; y < kHelpHeight; y += 10) viewer.HandleEvent(MakeEvent(T::MouseDown, 0, 20, y));
    viewer.HandleEvent(MakeEvent(T::KeyDown, Key::Backspace));
  }
  return 0;
}
