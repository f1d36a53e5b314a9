// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/level.h"

#include <fstream>
#include <utility>

#include "core/playfield.h"
#include "solver/grid.h"
#include "window/fatal_error.h"

void AdvanceLevel(Start& s) {
  // The tile advances together with the level number, so FloorTileOfLevel(n) matches a run that
  // began at level 0 with tile 2.
  s.FloorTile = static_cast<uint8_t>(NextFloorTile(s.FloorTile));
  ++s.Level;
}

// 2 gives 3, 3 gives 4, 4 gives 5, and 5 wraps back to 3; no input gives 2 again, so 2 is only a
// starting value.
int NextFloorTile(int tile) { return tile + 1 == 6 ? 3 : tile + 1; }

int FloorTileOfLevel(int n) {
  int tile = 2;
  // Replays the tiles that AdvanceLevel hands out: for n = 4 the tile goes 2, 3, 4, 5, 3, and 3 is
  // returned.
  for (int k = 0; k < n; ++k) tile = NextFloorTile(tile);
  return tile;
}

std::string LevelFilePath(const Start& s, int n) {
  std::error_code error;
  // The error_code overload does not throw when the check fails, and a failure counts as no
  // folder; level 7 is then "levels/level7" or "level7".
  const bool has_folder = std::filesystem::exists(s.ProgramDir / "levels", error);
  return (has_folder ? "levels/level" : "level") + std::to_string(n);
}

void LoadLevel(Start& s) {
  if (s.Collection) {
    // The chooser starts only the levels that could be read, so the terrain is whole.
    const SetLevel& level = s.Collection->levels.at(static_cast<size_t>(s.Level - 1));
    LevelLayers layers = LevelFromBytes(level.terrain, s.Collection->name, level.columns, level.rows);
    s.Terrain = std::move(layers.terrain);
    s.Objects = std::move(layers.objects);
    s.Columns = level.columns;
    s.Rows = level.rows;
    return;
  }
  // A level of the shipped set always has the fixed field size.
  s.Columns = kColumns;
  s.Rows = kRows;
  const std::string path = LevelFilePath(s, s.Level);
  LevelLayers layers = ReadLevelFile(s.ProgramDir / path, path);
  s.Terrain = std::move(layers.terrain);
  s.Objects = std::move(layers.objects);
}

LevelLayers ReadLevelFile(const std::filesystem::path& file, const std::string& path) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FatalFileError("Level file " + path + " was not found.");
  // Reads at most kLevelBytes; a shorter file is cut to the bytes that came, and LevelFromBytes
  // then reports it as too short.
  std::string bytes(kLevelBytes, '\0');
  in.read(bytes.data(), kLevelBytes);
  bytes.resize(static_cast<size_t>(in.gcount()));
  return LevelFromBytes(bytes, path);
}

LevelLayers LevelFromBytes(const std::string& bytes, const std::string& path, int columns,
                           int rows) {
  const int size = LevelBytes(columns, rows);
  if (bytes.size() < static_cast<size_t>(size)) {
    throw FatalFileError("Level file " + path + " is " + std::to_string(bytes.size()) +
                         " bytes long; a level needs at least " + std::to_string(size) + ".");
  }
  // Bytes past the level's size are ignored.
  const std::string terrain = bytes.substr(0, static_cast<size_t>(size));
  // BUGFIX: a level without a player cell would leave the start cell undefined.
  bool has_player = false, has_gem = false;
  // Only the grid's cells, from kFirstCell on, are searched for a player and a gem.
  for (int p = kFirstCell; p < kFirstCell + columns * rows; ++p) {
    has_player = has_player || HoldsPlayer(CodeAt(terrain, p));
    has_gem = has_gem || HoldsGem(CodeAt(terrain, p));
  }
  if (!has_player) throw FatalFileError("Level file " + path + " has no player cell.");
  // BUGFIX: a level without gems was solved at once in 0 moves, a record no solve could beat.
  if (!has_gem) throw FatalFileError("Level file " + path + " has no gem.");

  std::string objects = terrain;
  for (int p = 1; p <= size; ++p) {
    const int t = CodeAt(terrain, p);
    // The object layer keeps only loose gems and walls: every other code, a gem on a target
    // included, becomes Free until NormaliseTerrain puts those gems in.
    const int object = t == Cell::Gem ? Cell::Gem : t == Cell::Wall ? Cell::Wall : Cell::Free;
    objects[static_cast<size_t>(p - 1)] = static_cast<char>(object);
  }
  return {terrain, objects};
}

void NormaliseTerrain(Start& s) {
  auto at = [&](std::string& layer, int p) -> char& { return layer[static_cast<size_t>(p - 1)]; };
  const auto size = static_cast<int>(s.Terrain.size());
  // First pass: a loose gem or the player leaves plain floor in the terrain.
  for (int p = 1; p <= size; ++p) {
    const int t = CodeAt(s.Terrain, p);
    if (t == Cell::Gem || t == Cell::Player) at(s.Terrain, p) = Cell::Floor;
  }
  for (int p = 1; p <= size; ++p) {
    // Second pass: a gem on a target leaves a plain target and gets its gem in Objects, which
    // LevelFromBytes had left Free; a player on a target leaves the target.
    if (CodeAt(s.Terrain, p) == Cell::GemOnTarget) {
      at(s.Terrain, p) = Cell::Target;
      at(s.Objects, p) = Cell::Gem;
    }
    if (CodeAt(s.Terrain, p) == Cell::PlayerOnTarget) at(s.Terrain, p) = Cell::Target;
  }
}
