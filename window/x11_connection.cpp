// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/x11_connection.h"

#include <SDL_syswm.h>

// Wraps Xlib for the connection beneath SDL's window, taking the display as void*; the lookup
// returns nullptr unless SDL's window-manager info reports X11.
void* X11DisplayOf(SDL_Window* window) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;
  return wm.info.x11.display;
}

int X11ConnectionFd(void* display) { return ConnectionNumber(static_cast<Display*>(display)); }

int X11EventsQueued(void* display, bool flush) {
  return XEventsQueued(static_cast<Display*>(display),
                       flush ? QueuedAfterFlush : QueuedAfterReading);
}
