// The help file: read, then every topic opened, scrolled through, its links followed and each
// of its lines clicked, at the opening width and at one too narrow for most words.

#include <cstdint>
#include <sstream>
#include <string>

#include "window/help_viewer.h"
#include "window/keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  static HelpViewer viewer;  // kept, so its fonts are opened once, not for every input
  viewer.Show(text, kHelpContents, 0, 1);
  using T = PlatformEvent::Type;
  viewer.HandleEvent(MakeEvent(T::Resized, 0, size % 2 ? 60 : kHelpWidth, kHelpHeight));
  for (int key : {Key::Tab, Key::Tab, Key::Return, Key::End, Key::Home, Key::Backspace})
    viewer.HandleEvent(MakeEvent(T::KeyDown, key));
  for (int topic = '1'; topic <= '9'; ++topic) {
    viewer.HandleEvent(MakeEvent(T::KeyDown, topic));
    for (int key : {Key::PageDown, Key::Down, Key::PageUp, Key::Up})
      viewer.HandleEvent(MakeEvent(T::KeyDown, key));
    for (int y = 0; y < kHelpHeight; y += 10) viewer.HandleEvent(MakeEvent(T::MouseDown, 0, 20, y));
    viewer.HandleEvent(MakeEvent(T::KeyDown, Key::Backspace));
  }
  return 0;
}
