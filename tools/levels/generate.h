// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A seeded room generator: draws a room, places the targets, pulls the gems away from them as
// far as a reverse search takes them, places the figure, and keeps what the solver proves. The
// same options give the same levels on every run.

#include <cstdint>
#include <string>
#include <vector>

#include "solver/grid.h"

struct GenerateOptions {
  uint32_t seed = 1;
  int count = 10;
  int gems = 3;
  int width = 10;  // of the room with its walls, at most the field's 18 x 12
  int height = 8;
  // Of the pull search and of the solver, each: states, not seconds, so a slow machine makes
  // the same levels.
  uint64_t max_states = 200'000;
};

inline constexpr int kMostCandidates = 1000;
inline constexpr int kMostGems = 12;

struct Candidate {
  Grid grid;
  std::string solution;  // move-optimal
  int moves = 0;
  int pushes = 0;
  uint64_t effort = 0;  // states the solver expanded
};

// What is wrong with the options; empty when they can be used.
std::string CheckGenerateOptions(const GenerateOptions& options);

// As many candidates as asked for, or fewer when the attempts run out (a small room, many gems).
std::vector<Candidate> GenerateLevels(const GenerateOptions& options);

// The candidates as a level source: title, solution and counts, then the board, for each.
std::string CandidateSource(const std::vector<Candidate>& candidates, uint32_t seed);
