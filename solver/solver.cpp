// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/solver.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "solver/search.h"
#include "solver/search_room.h"

namespace {

// The room with the gems and the player in its cells; nothing when some gem can never be
// placed.
struct Puzzle {
  // The room's tables, built by MakeRoom.
  SearchRoom room;
  // The gems' cells in room numbering (room_cell), not in grid numbering.
  std::vector<uint8_t> gems;
  uint8_t player = 0;
};

// Only cells inside the room count, not the whole grid.
bool RoomFits(const std::vector<bool>& inside) {
  return std::count(inside.begin(), inside.end(), true) <= kMostRoomCells;
}

// Returns nothing when there is no player, when the room is too big, when a gem outside the room
// is not on a target, or when there are more gems than targets.
std::optional<Puzzle> PuzzleOf(const Grid& grid) {
  const int player = PlayerCell(grid);
  if (player < 0) return std::nullopt;
  const auto inside = RoomOf(grid);
  if (!RoomFits(inside)) return std::nullopt;
  // The room is built first because room_cell, which maps grid cells to room cells, comes from it.
  Puzzle puzzle{MakeRoom(grid, inside), {}, 0};
  const SearchRoom& room = puzzle.room;
  const std::vector<int>& compact = room.room_cell;
  for (int i = 0; i < grid.cells(); ++i) {
    const uint8_t code = grid.codes[static_cast<size_t>(i)];
    if (!HasGem(code)) continue;
    // A gem the player can never reach counts only if it already stands on a target.
    if (!inside[static_cast<size_t>(i)]) {
      if (code != Cell::GemOnTarget) return std::nullopt;
      continue;
    }
    puzzle.gems.push_back(static_cast<uint8_t>(compact[static_cast<size_t>(i)]));
  }
  // If there are more gems than targets, some gem can never be placed.
  if (puzzle.gems.size() > room.targets.size()) return std::nullopt;
  puzzle.player = static_cast<uint8_t>(compact[static_cast<size_t>(player)]);
  return puzzle;
}

// The search key of a position on the puzzle's room: its gems inside the room, sorted, and the
// figure's cell.
std::string SearchKey(const Grid& grid, const Puzzle& puzzle) {
  // Each char of the key holds one room cell.
  std::string key;
  for (int i = 0; i < grid.cells(); ++i) {
    const int c = puzzle.room.room_cell[static_cast<size_t>(i)];
    if (c >= 0 && HasGem(grid.codes[static_cast<size_t>(i)])) key += static_cast<char>(c);
  }
  // The chars are compared as unsigned. Where char is signed, cell 200 would otherwise read as -56
  // and sort before cell 3.
  std::sort(key.begin(), key.end(),
            [](char a, char b) { return static_cast<uint8_t>(a) < static_cast<uint8_t>(b); });
  // The figure's cell goes last, after the sorted gems.
  key += static_cast<char>(puzzle.room.room_cell[static_cast<size_t>(PlayerCell(grid))]);
  return key;
}

// The positions after each push of the lines on the same board as `grid` (walls, targets and
// the gems the figure can never reach alike), each with the cost of the rest of its line.
LineIndex IndexLines(const Grid& grid, const Puzzle& puzzle, const ProvenLines& proven) {
  LineIndex index;
  for (const ProvenLine& line : proven.Lines()) {
    // Two boards are the same when they have the same size and agree cell by cell on walls and
    // targets. Gems need to agree only outside the room, because gems inside the room are part of
    // the key.
    bool same_board = line.start.columns == grid.columns && line.start.rows == grid.rows;
    for (int i = 0; i < grid.cells() && same_board; ++i) {
      const uint8_t a = grid.codes[static_cast<size_t>(i)];
      const uint8_t b = line.start.codes[static_cast<size_t>(i)];
      same_board = IsWall(a) == IsWall(b) && IsTarget(a) == IsTarget(b) &&
                   (puzzle.room.room_cell[static_cast<size_t>(i)] >= 0 || HasGem(a) == HasGem(b));
    }
    const int figure = PlayerCell(line.start);
    // A line is skipped if its board differs or if its figure is missing or outside the room.
    if (!same_board || figure < 0 || puzzle.room.room_cell[static_cast<size_t>(figure)] < 0)
      continue;
    // A push letter (upper case) costs kWeight + 1 and a walk letter costs kWeight. For example,
    // "rR" costs 2 * kWeight + 1.
    const auto cost_of = [](char letter) {
      return letter >= 'A' && letter <= 'Z' ? kWeight + 1 : kWeight;
    };
    uint32_t rest = 0;
    for (char letter : line.solution) rest += cost_of(letter);
    Grid at = line.start;
    // try_emplace keeps the first line that reaches a key, not the cheapest one.
    index.try_emplace(SearchKey(at, puzzle), LineRest{rest, &line.solution, 0});
    for (size_t i = 0; i < line.solution.size(); ++i) {
      // Indexing stops at the first move PlayMove refuses.
      if (!PlayMove(at, line.solution[i])) break;
      rest -= cost_of(line.solution[i]);
      // Only positions right after a push get an entry. The offset i + 1 is the index of the
      // line's next move.
      if (line.solution[i] >= 'A' && line.solution[i] <= 'Z')
        index.try_emplace(SearchKey(at, puzzle), LineRest{rest, &line.solution, i + 1});
    }
  }
  return index;
}

}  // namespace

bool SearchFits(const Grid& grid) { return RoomFits(RoomOf(grid)); }

const char* StatusName(SolveStatus status) {
  switch (status) {
    case SolveStatus::Solved: return "solved";
    case SolveStatus::Unsolvable: return "unsolvable";
    case SolveStatus::OutOfTime: return "out of time";
    case SolveStatus::OutOfMemory: return "out of memory";
    case SolveStatus::Cancelled: return "cancelled";
  }
  return "?";
}

const char* ModeName(SolveMode mode) {
  switch (mode) {
    case SolveMode::MoveOptimal: return "move-optimal";
    case SolveMode::PushOptimal: return "push-optimal";
    case SolveMode::AnySolution: return "any solution";
  }
  return "?";
}

const char* Verdict(const SolveResult& result) {
  switch (result.status) {
    case SolveStatus::Solved:
      return result.optimal ? "optimal (proven)" : "solved (not proven optimal)";
    case SolveStatus::Unsolvable: return "unsolvable (proven)";
    case SolveStatus::OutOfTime:
    case SolveStatus::OutOfMemory: return "gave up (time or memory)";
    case SolveStatus::Cancelled: return "cancelled";
  }
  return "?";
}

SolveResult Solve(const Grid& grid, const SolveLimits& limits) {
  SolveResult result;
  result.mode = limits.mode;
  // An oversized room is reported as out of memory before any room tables are built.
  if (!SearchFits(grid)) {
    result.status = SolveStatus::OutOfMemory;
    return result;
  }
  const std::optional<Puzzle> puzzle = PuzzleOf(grid);
  // A puzzle that PuzzleOf rejects returns a result with only its mode set.
  if (!puzzle) return result;
  Options options;
  options.mode = limits.mode;
  LineIndex lines;
  // Proven lines are used only for move-optimal solving. `lines` must outlive `search`, which
  // holds a pointer to it through options; both end with this call.
  if (limits.proven && limits.mode == SolveMode::MoveOptimal) {
    lines = IndexLines(grid, *puzzle, *limits.proven);
    options.lines = &lines;
  }
  Search search(puzzle->room, static_cast<int>(puzzle->gems.size()), limits, options);
  switch (search.Run(puzzle->gems, puzzle->player, result)) {
    case Outcome::Solved:
      result.status = SolveStatus::Solved;
      // A solution found in AnySolution mode is not proven optimal.
      result.optimal = limits.mode != SolveMode::AnySolution;
      break;
    case Outcome::Unsolvable:
    // Escaped is reported as unsolvable.
    case Outcome::Escaped: result.status = SolveStatus::Unsolvable; break;
    case Outcome::OutOfTime: result.status = SolveStatus::OutOfTime; break;
    case Outcome::OutOfMemory: result.status = SolveStatus::OutOfMemory; break;
    case Outcome::Cancelled: result.status = SolveStatus::Cancelled; break;
  }
  return result;
}

Bound LowerBound(const Grid& grid) {
  // An oversized room gives a default Bound, while a puzzle with a gem that can never be placed
  // gives {kFar, kFar}.
  if (!SearchFits(grid)) return {};
  const std::optional<Puzzle> puzzle = PuzzleOf(grid);
  if (!puzzle) return {kFar, kFar};
  Search search(puzzle->room, static_cast<int>(puzzle->gems.size()), {}, {});
  return search.StartBound(puzzle->gems, puzzle->player);
}

std::vector<PushBound> BoundsAfterPushes(const Grid& grid) {
  std::vector<PushBound> bounds;
  const std::optional<Puzzle> puzzle = PuzzleOf(grid);
  if (!puzzle) return bounds;
  const SearchRoom& room = puzzle->room;
  Search search(room, static_cast<int>(puzzle->gems.size()), {}, {});
  for (const auto& push : search.BoundsAfterPushes(puzzle->gems, puzzle->player)) {
    // The search works in room cells, so grid_cell maps each push back to grid cells.
    bounds.push_back({room.grid_cell[static_cast<size_t>(push.from)],
                      room.grid_cell[static_cast<size_t>(push.to)], push.bound});
  }
  return bounds;
}

bool CorralDeadlock(const Grid& grid) {
  const std::optional<Puzzle> puzzle = PuzzleOf(grid);
  if (!puzzle) return false;
  std::vector<uint8_t> gems = puzzle->gems;
  // The gems are sorted to match the sorted form of keys.
  std::sort(gems.begin(), gems.end());
  // Every gem stands for the one last pushed: a region next to any of them counts.
  for (uint8_t gem : gems) {
    // A fresh Search is built for each gem tried.
    Search probe(puzzle->room, static_cast<int>(gems.size()), {}, {});
    if (probe.CorralLostAt(gems, puzzle->player, gem)) return true;
  }
  return false;
}
