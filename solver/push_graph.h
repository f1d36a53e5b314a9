// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A level's positions as pushes see them: where the gems stand and in which part of the room the
// figure can walk. Positions that differ only in where the figure stands within one walkable
// area are one position, so walking is free and every edge is a push (or a pull).

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/grid.h"
#include "solver/room.h"

struct PushPosition {
  std::vector<uint8_t> gems;  // room cells, ascending
  uint8_t figure = 0;         // the smallest room cell the figure can walk to

  bool operator==(const PushPosition&) const = default;
  std::string Key() const;
  static PushPosition FromKey(const std::string& key);
};

struct PushStep {
  int from = 0, to = 0;  // room cells of the moved gem
  PushPosition after;
};

// The cells the figure can reach from its start, gems counted as passable, numbered 0..n-1.
// A gem outside them can never move.
class PushRoom {
 public:
  explicit PushRoom(const Grid& grid);

  int Size() const { return room_.n; }
  int GridCell(int room_cell) const { return room_.grid_cell[static_cast<size_t>(room_cell)]; }
  int RoomCell(int grid_cell) const { return room_.room_cell[static_cast<size_t>(grid_cell)]; }
  bool IsTarget(int room_cell) const { return room_.target[static_cast<size_t>(room_cell)]; }

  PushPosition Start() const { return start_; }
  // Gems given as room cells in any order, the figure at a room cell.
  PushPosition Position(std::vector<uint8_t> gems, int figure) const;
  bool Solved(const PushPosition& p) const;

  std::vector<PushStep> Pushes(const PushPosition& p) const;
  // The pushes backwards: the figure steps away from a gem and draws it along.
  std::vector<PushStep> Pulls(const PushPosition& p) const;

  // The level's grid with the gems of p and the figure on room cell `figure`.
  Grid Board(const PushPosition& p, int figure) const;

  // Room cells the figure can walk to from `figure` around the gems.
  std::bitset<kCells> Walkable(const std::vector<uint8_t>& gems, int figure) const;

 private:
  Grid grid_;
  Room room_;
  bool gem_stuck_off_target_ = false;  // a gem outside the room and not on a target
  PushPosition start_;

  std::vector<PushStep> Steps(const PushPosition& p, bool pull) const;
};

// Byte strings of one length, numbered in the order they were added. Kept flat: the push graph
// of a hard level holds millions of positions.
class PositionSet {
 public:
  explicit PositionSet(size_t key_size) : key_size_(key_size), slots_(1024, kEmpty) {}

  // The number of the key, and whether it was added now.
  std::pair<uint32_t, bool> Insert(const std::string& key);
  std::optional<uint32_t> Find(const std::string& key) const;
  std::string Key(uint32_t number) const;
  size_t Size() const { return keys_.size() / key_size_; }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  size_t Slot(const std::string& key) const;  // where the key is, or the empty slot it belongs in

  size_t key_size_;
  std::string keys_;
  std::vector<uint32_t> slots_;  // open addressing, at most half full
};

// Every position reachable by pushes from the start, up to a number of positions. Solved
// positions end the level, so nothing is pushed from them.
struct PushGraph {
  bool complete = false;  // all reachable positions fitted into the limit
  PositionSet positions{1};
  std::vector<uint32_t> first_edge;  // the pushes from position i: first_edge[i]..[i+1]
  std::vector<uint32_t> edge_to;
  std::vector<bool> alive;  // a solved position can be reached from here (only when complete)
};

PushGraph ExplorePushes(const PushRoom& room, uint64_t max_positions);

// Share of the reachable positions from which no solution exists.
double DeadShare(const PushGraph& graph);
