// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/render.h"

#include <charconv>
#include <regex>
#include <stdexcept>

#include "core/game.h"
#include "core/level.h"
#include "core/playfield.h"
#include "graphics/level_drawing.h"
#include "graphics/sprites.h"
#include "window/headless_backend.h"

Image RenderLevel(const std::string& bytes, int floor_tile,
                  const std::filesystem::path& program_dir) {
  Start s;
  HeadlessBackend backend;
  Window w(backend, program_dir);
  w.Load();
  Game g{s, w, {}};
  for (auto& button : w.screen().Buttons) w.Hide(*button);  // as when the title menu is left
  s.Terrain = bytes.substr(0, kLevelBytes);
  s.Objects = s.Terrain;
  s.FloorTile = static_cast<uint8_t>(floor_tile);
  DrawLevel(g);
  DrawSprite(g, kPlayerBox, g.lv.PlayerX, g.lv.PlayerY, Sprite::StandingPlayer, 1);
  w.PumpEvents();  // the hidden buttons' area is repainted
  return w.ComposeFrame();
}

int FloorTileForFile(const std::filesystem::path& file) {
  std::smatch m;
  const std::string name = file.filename().string();
  if (!std::regex_match(name, m, std::regex(R"(level(\d+))"))) return FloorTileOfLevel(1);
  // BUGFIX: a number too large for an int ended the toolkit with only "stoi" to say why.
  const std::string digits = m[1];
  int number = 0;
  const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (fault != std::errc()) throw std::runtime_error(name + ": the level number is too large");
  // The floors take turns, so a far level is drawn as its first like it.
  return FloorTileOfLevel(number == 0 ? 0 : (number - 1) % 3 + 1);
}
