#pragma once
// A level's positions as pushes see them: where the gems stand and in which part of the room the
// figure can walk. Positions that differ only in where the figure stands within one walkable
// area are one position, so walking is free and every edge is a push (or a pull).

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/levels/grid.h"

struct PushPosition {
  std::vector<uint8_t> gems;  // room cells, ascending
  uint8_t figure = 0;         // the smallest room cell the figure can walk to

  bool operator==(const PushPosition&) const = default;
  std::string Key() const;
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

  int Size() const { return static_cast<int>(grid_cell_.size()); }
  int GridCell(int room_cell) const { return grid_cell_[static_cast<size_t>(room_cell)]; }
  int RoomCell(int grid_cell) const { return room_cell_[static_cast<size_t>(grid_cell)]; }
  bool IsTarget(int room_cell) const { return target_[static_cast<size_t>(room_cell)]; }

  PushPosition Start() const { return start_; }
  // Gems given as room cells in any order, the figure at a room cell.
  PushPosition Position(std::vector<uint8_t> gems, int figure) const;
  bool Solved(const PushPosition& p) const;

  std::vector<PushStep> Pushes(const PushPosition& p) const;
  // The pushes backwards: the figure steps away from a gem and draws it along.
  std::vector<PushStep> Pulls(const PushPosition& p) const;

  // Room cells the figure can walk to from `figure` around the gems.
  std::vector<bool> Walkable(const std::vector<uint8_t>& gems, int figure) const;

 private:
  std::vector<int> grid_cell_;            // room cell -> grid cell
  std::vector<int> room_cell_;            // grid cell -> room cell, -1 outside
  std::vector<std::array<int, 4>> next_;  // room neighbours in Neighbour's order, -1 if none
  std::vector<bool> target_;
  bool gem_stuck_off_target_ = false;  // a gem outside the room and not on a target
  PushPosition start_;

  std::vector<PushStep> Steps(const PushPosition& p, bool pull) const;
};

// Every position reachable by pushes from the start, up to a number of positions. Solved
// positions end the level, so nothing is pushed from them.
struct PushGraph {
  bool complete = false;                            // all reachable positions fitted into the limit
  std::unordered_map<std::string, uint32_t> index;  // position key -> position number
  std::vector<uint32_t> first_edge;                 // edges of position i: first_edge[i]..[i+1]
  std::vector<uint32_t> edge_to;
  std::vector<bool> alive;  // a solved position can be reached from here (only when complete)
};

PushGraph ExplorePushes(const PushRoom& room, uint64_t max_positions);

// Share of the reachable positions from which no solution exists.
double DeadShare(const PushGraph& graph);
