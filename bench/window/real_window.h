// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window on the real backend, loaded and shown as the program does it, for the
// benchmarks that measure the window itself. Needs a display (run under Xvfb).

#include <filesystem>

#include "window/sdl_backend.h"
#include "window/window.h"

struct RealWindow {
  RealWindow() : backend(dir / "assets"), window(backend, dir) {
    window.Load();
    backend.ShowWindow(backend.ScreenWidth() == 640);
    while (window.present_count() == 0) window.PumpEvents();
  }

  std::filesystem::path dir = KORVALITH_GAME_DIR;
  SdlBackend backend;
  Window window;
};
