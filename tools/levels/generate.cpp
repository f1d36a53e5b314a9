// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/generate.h"

#include <algorithm>
#include <random>

#include "solver/plain_text.h"
#include "solver/push_graph.h"
#include "tools/levels/stats.h"

namespace {

// mt19937's numbers are fixed by the standard; the library's distributions are not, so we
// reduce them ourselves to keep the bytes the same everywhere.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}
  int Below(int n) { return static_cast<int>(engine_() % static_cast<uint32_t>(n)); }

 private:
  std::mt19937 engine_;
};

// A width x height room centred in the field: floor inside its walls, about one cell in five
// turned to wall, then only the largest connected floor kept.
Grid DrawRoom(const GenerateOptions& o, Dice& dice) {
  Grid grid(kColumns, kRows, Cell::Wall);
  const int left = (kColumns - o.width) / 2, top = (kRows - o.height) / 2;
  for (int r = top + 1; r < top + o.height - 1; ++r) {
    for (int c = left + 1; c < left + o.width - 1; ++c)
      grid.at(c, r) = dice.Below(5) == 0 ? Cell::Wall : Cell::Floor;
  }
  std::vector<int> part(kCells, -1), sizes;
  for (int i = 0; i < kCells; ++i) {
    if (grid.codes[static_cast<size_t>(i)] != Cell::Floor || part[static_cast<size_t>(i)] >= 0)
      continue;
    const int id = static_cast<int>(sizes.size());
    const std::vector<int> steps = StepsFrom(grid, i, true);  // the room holds no gem yet
    int size = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      if (steps[static_cast<size_t>(cell)] == kUnreached) continue;
      part[static_cast<size_t>(cell)] = id;
      ++size;
    }
    sizes.push_back(size);
  }
  const int largest =
      static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
  for (int i = 0; i < kCells; ++i) {
    if (part[static_cast<size_t>(i)] != largest) grid.codes[static_cast<size_t>(i)] = Cell::Wall;
  }
  return grid;
}

// One of the deepest positions of a breadth-first pull search from the gems on their targets,
// with the figure anywhere it could have ended a solution.
PushPosition PullAway(const PushRoom& room, const std::vector<uint8_t>& targets,
                      uint64_t max_states, Dice& dice) {
  // Numbered in the order found, the positions are the search's queue.
  PositionSet found(targets.size() + 1);
  for (int cell = 0; cell < room.Size(); ++cell) {
    if (std::find(targets.begin(), targets.end(), cell) == targets.end())
      found.Insert(room.Position(targets, cell).Key());
  }
  size_t level_start = 0, level_end = found.Size();
  for (uint32_t head = 0; head < found.Size() && found.Size() < max_states; ++head) {
    if (head == level_end) {
      level_start = head;
      level_end = found.Size();
    }
    for (const PushStep& step : room.Pulls(PushPosition::FromKey(found.Key(head))))
      found.Insert(step.after.Key());
  }
  // Positions found but not searched on lie one pull further than the rest.
  if (found.Size() > level_end) level_start = level_end;
  const int pick = dice.Below(static_cast<int>(found.Size() - level_start));
  return PushPosition::FromKey(found.Key(static_cast<uint32_t>(level_start) + pick));
}

std::optional<Candidate> TryOne(const GenerateOptions& o, Dice& dice) {
  Grid grid = DrawRoom(o, dice);
  std::vector<int> floor;
  for (int i = 0; i < kCells; ++i) {
    if (grid.codes[static_cast<size_t>(i)] == Cell::Floor) floor.push_back(i);
  }
  if (static_cast<int>(floor.size()) < 3 * o.gems + 4) return std::nullopt;
  // The targets are the first cells after a shuffle. A figure anywhere makes the whole floor
  // its room; where it stands at the start comes later.
  for (size_t i = floor.size() - 1; i > 0; --i)
    std::swap(floor[i], floor[static_cast<size_t>(dice.Below(static_cast<int>(i) + 1))]);
  grid.codes[static_cast<size_t>(floor.back())] = Cell::Player;
  for (int i = 0; i < o.gems; ++i)
    grid.codes[static_cast<size_t>(floor[static_cast<size_t>(i)])] = Cell::Target;
  const PushRoom room(grid);
  std::vector<uint8_t> targets;
  for (int i = 0; i < o.gems; ++i)
    targets.push_back(static_cast<uint8_t>(room.RoomCell(floor[static_cast<size_t>(i)])));
  const PushPosition start = PullAway(room, targets, o.max_states, dice);

  const auto walkable = room.Walkable(start.gems, start.figure);
  std::vector<int> stand;
  for (int c = 0; c < room.Size(); ++c) {
    if (walkable[static_cast<size_t>(c)]) stand.push_back(c);
  }
  grid = room.Board(start, stand[static_cast<size_t>(dice.Below(static_cast<int>(stand.size())))]);
  const SolveResult r = AskSolver(grid, SolveMode::MoveOptimal, 1e9, o.max_states);
  if (r.status != SolveStatus::Solved || r.pushes == 0) return std::nullopt;
  return Candidate{grid, r.solution, r.moves, r.pushes, r.expanded};
}

}  // namespace

std::string CheckGenerateOptions(const GenerateOptions& o) {
  if (o.count < 1 || o.count > kMostCandidates)
    return "--count must be from 1 to " + std::to_string(kMostCandidates);
  if (o.gems < 1 || o.gems > kMostGems)
    return "--gems must be from 1 to " + std::to_string(kMostGems);
  if (o.width < 5 || o.height < 5 || o.width > kColumns || o.height > kRows)
    return "--size must be from 5x5 to " + std::to_string(kColumns) + "x" + std::to_string(kRows);
  return "";
}

std::vector<Candidate> GenerateLevels(const GenerateOptions& o) {
  Dice dice(o.seed);
  std::vector<Candidate> found;
  // Most rooms make a level; a room too small for its gems never does, so attempts are capped.
  for (int attempt = 0; attempt < 20 * o.count && static_cast<int>(found.size()) < o.count;
       ++attempt) {
    if (auto candidate = TryOne(o, dice)) found.push_back(std::move(*candidate));
  }
  return found;
}

std::string CandidateSource(const std::vector<Candidate>& candidates, uint32_t seed) {
  std::string text = "; Made by korvalith-levels generate --seed " + std::to_string(seed) + "\n";
  for (size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    text += "\nTitle: Seed " + std::to_string(seed) + " candidate " + std::to_string(i + 1) +
            "\nMoves: " + std::to_string(c.moves) + "\nPushes: " + std::to_string(c.pushes) +
            "\nSolution: " + c.solution + "\n";
    for (const auto& row : BoardRows(c.grid)) text += row + "\n";
  }
  return text;
}
