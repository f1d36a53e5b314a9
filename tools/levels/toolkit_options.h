// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The options of the toolkit's command line, taken from its arguments.

#include <charconv>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "tools/levels/generate.h"

// The whole of text as a number, or false.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && fault == std::errc() && end == text.data() + text.size();
}

// What the check and solve commands ask of the solver.
struct SolveOptions {
  double budget = 60;       // seconds
  double megabytes = 2048;  // for the solver's tables
  SolveMode mode = SolveMode::MoveOptimal;
  bool mode_given = false;
};

// Takes --budget, --memory and --mode with their values out of `args`. Returns what is wrong
// with them, or nothing.
std::string TakeSolveOptions(std::vector<std::string>& args, SolveOptions& options);

// The generate command's arguments.
struct GenerateRequest {
  GenerateOptions options;
  std::string out_dir;
  std::string fault;  // what is wrong with the arguments, or nothing
};

GenerateRequest ParseGenerateArgs(const std::vector<std::string>& args);
