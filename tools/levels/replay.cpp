// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/replay.h"

#include <optional>
#include <utility>

#include "core/level.h"
#include "core/move_rules.h"
#include "core/playfield.h"

// The path is built from number as given and is also the file's name in messages.
ReplayResult ReplayLevel(const std::filesystem::path& program_dir, int number,
                         const std::string& solution) {
  Start s;
  s.ProgramDir = program_dir;
  // BUGFIX: the number went through the game's one-byte level counter, so level 256 read level0.
  const std::string path = LevelFilePath(s, number);
  return ReplayLevelFile(program_dir / path, path, solution);
}

ReplayResult ReplayLevelFile(const std::filesystem::path& file, const std::string& path,
                             const std::string& solution) {
  ReplayResult result;
  Start s;
  LevelLayers layers = ReadLevelFile(file, path);
  s.Terrain = std::move(layers.terrain);
  s.Objects = std::move(layers.objects);
  // Pixel coordinates: column times kCellSize from kGridLeft, row times kCellSize from kGridTop;
  // the last player cell found wins.
  int px = 0, py = 0, gems = 0;
  for (int p = kFirstCell; p <= kLastCell; ++p) {
    const int code = CodeAt(s.Terrain, p);
    gems += HoldsGem(code);
    if (HoldsPlayer(code)) {
      px = kGridLeft + (p - kFirstCell) % kColumns * kCellSize;
      py = kGridTop + (p - kFirstCell) / kColumns * kCellSize;
    }
  }
  NormaliseTerrain(s);
  for (char letter : solution) {
    // Checked before each letter, so a solution that places every gem before its end fails rather
    // than solves.
    if (GemsOnTargets(s) == gems) {
      result.error = "every gem is placed after " + std::to_string(result.moves) + " moves";
      return result;
    }
    const std::optional<Direction> d = DirectionOfLetter(letter);
    if (!d) {
      result.error = std::string("'") + letter + "' is no move";
      return result;
    }
    const MoveKind kind = FindMove(s, px, py, *d);
    const bool push = IsPushLetter(letter);
    // Any move kind other than the one the letter names stops the replay.
    if (kind != (push ? MoveKind::Push : MoveKind::Walk)) {
      result.error = "move " + std::to_string(result.moves + 1) + " '" + letter +
                     "' is not possible as " + (push ? "a push" : "a walk");
      return result;
    }
    const DirectionInfo& step = Info(*d);
    // A push first moves the object one cell ahead of the figure to the cell beyond it, then the
    // figure steps.
    if (push) MoveObject(s, px + step.dx, py + step.dy, px + 2 * step.dx, py + 2 * step.dy);
    px += step.dx;
    py += step.dy;
    ++result.moves;
  }
  // An empty solution solves only a level whose gems all start on targets.
  result.solved = GemsOnTargets(s) == gems;
  if (!result.solved) result.error = "not every gem is on a target at the end";
  return result;
}
