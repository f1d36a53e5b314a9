// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <optional>

#include "core/level.h"
#include "tools/levels/check.h"
#include "tools/levels/level_source.h"
#include "tools/levels/replay.h"

namespace {

std::vector<double> Ranks(const std::vector<double>& values) {
  std::vector<size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    while (j < order.size() && values[order[j]] == values[order[i]]) ++j;
    for (size_t k = i; k < j; ++k) ranks[order[k]] = (static_cast<double>(i + j) - 1) / 2 + 1;
    i = j;
  }
  return ranks;
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Grouped(uint64_t value) {
  std::string digits = std::to_string(value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<size_t>(i), ",");
  return digits;
}

}  // namespace

SolveResult AskSolver(const Grid& grid, SolveMode mode, double seconds, uint64_t max_states) {
  return Solve(grid, {.seconds = seconds, .max_states = max_states, .mode = mode});
}

std::optional<int> IdleGems(const Grid& grid, const SolveResult& optimum, double solve_seconds) {
  if (optimum.status != SolveStatus::Solved || !optimum.optimal) return std::nullopt;
  int idle = 0;
  for (int i = 0; i < kCells; ++i) {
    const uint8_t code = grid.codes[static_cast<size_t>(i)];
    // A gem off its target moves in every solution.
    if (!HasGem(code) || !IsTarget(code)) continue;
    Grid walled = grid;
    walled.codes[static_cast<size_t>(i)] = Cell::Wall;
    const SolveResult r =
        AskSolver(walled, SolveMode::MoveOptimal, solve_seconds, SolveLimits{}.max_states);
    if (r.status == SolveStatus::Unsolvable) continue;
    if (r.status != SolveStatus::Solved || !r.optimal) return std::nullopt;
    idle += r.moves == optimum.moves && r.pushes == optimum.pushes;
  }
  return idle;
}

double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
  const std::vector<double> ra = Ranks(a), rb = Ranks(b);
  const double n = static_cast<double>(a.size());
  const double mean = (n + 1) / 2;
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += (ra[i] - mean) * (rb[i] - mean);
    aa += (ra[i] - mean) * (ra[i] - mean);
    bb += (rb[i] - mean) * (rb[i] - mean);
  }
  return aa == 0 || bb == 0 ? 0 : ab / std::sqrt(aa * bb);
}

std::string StatsTable(const std::vector<StatsRow>& rows, bool csv) {
  const std::vector<std::string> header = {
      "#",         "Title",  "Gems",       "Idle gems",  "Moves",          "Pushes",
      "Effort",    "Unused", "Moves/push", "Dead share", "Traps (pushes)", "One at a time",
      "Difficulty"};
  auto dash = [](const auto& value, auto show) { return value ? show(*value) : std::string("-"); };
  std::vector<std::vector<std::string>> cells;
  std::vector<double> numbers, difficulties;
  for (const StatsRow& row : rows) {
    const LevelStats& s = row.stats;
    numbers.push_back(row.number);
    difficulties.push_back(s.difficulty);
    std::string traps = "-";
    if (s.traps) traps = std::to_string(*s.traps) + " (" + std::to_string(*s.trapped_pushes) + ")";
    cells.push_back(
        {std::to_string(row.number), row.title, std::to_string(s.gems),
         dash(s.idle_gems, [](int n) { return std::to_string(n); }), std::to_string(s.moves),
         std::to_string(s.pushes),
         dash(s.effort, [&](uint64_t e) { return csv ? std::to_string(e) : Grouped(e); }),
         Fixed(s.unused_floor, 2),
         s.pushes > 0 ? Fixed(static_cast<double>(s.moves) / s.pushes, 1) : "-",
         dash(s.dead_share, [](double v) { return Fixed(v, 2); }), traps,
         dash(s.one_at_a_time, [](bool v) { return std::string(v ? "yes" : "no"); }),
         Fixed(s.difficulty, 2)});
  }
  std::string out;
  if (csv) {
    auto quoted = [](const std::string& field) {
      if (field.find_first_of(",\"") == std::string::npos) return field;
      std::string q = "\"";
      for (char c : field) q += c == '"' ? std::string("\"\"") : std::string(1, c);
      return q + "\"";
    };
    cells.insert(cells.begin(), header);
    for (const auto& line : cells) {
      for (size_t i = 0; i < line.size(); ++i) out += (i ? "," : "") + quoted(line[i]);
      out += '\n';
    }
    return out;
  }
  auto markdown = [](const std::vector<std::string>& line) {
    std::string text = "|";
    for (const auto& cell : line) text += " " + cell + " |";
    return text + '\n';
  };
  out += markdown(header);
  out += "|--:|:--|";
  for (size_t i = 2; i < header.size(); ++i) out += "--:|";
  out += '\n';
  for (const auto& line : cells) out += markdown(line);
  out += "\nRank correlation (Spearman) of difficulty with level number: " +
         (rows.size() < 2 ? "-" : Fixed(RankCorrelation(difficulties, numbers), 2)) + '\n';
  return out;
}

StatsReading StatsOfSource(const std::string& text, const std::filesystem::path& scratch_dir,
                           const StatsLimits& limits) {
  StatsReading reading;
  const SourceReading source = ReadLevelSource(text);
  reading.errors = source.errors;
  if (!reading.errors.empty()) return reading;
  for (size_t i = 0; i < source.levels.size(); ++i) {
    const SourceLevel& level = source.levels[i];
    const int number = static_cast<int>(i + 1);
    const std::string name = "level " + std::to_string(number) + " \"" + level.title + "\"";
    std::vector<std::string> problems = CheckGridShape(level.grid);
    if (problems.empty()) {
      std::ofstream out(scratch_dir / ("level" + std::to_string(number)), std::ios::binary);
      out << FileFromGrid(level.grid);
      if (!out) problems.push_back("cannot write it to " + scratch_dir.string() + " to replay it");
    }
    if (problems.empty()) {
      const ReplayResult replay = ReplayLevel(scratch_dir, number, level.solution);
      if (!replay.solved) problems.push_back("the solution does not replay: " + replay.error);
    }
    for (const auto& problem : problems) reading.errors.push_back(name + ": " + problem);
    if (!problems.empty()) continue;
    const SolveResult proof = AskSolver(level.grid, SolveMode::MoveOptimal, limits.solve_seconds,
                                        SolveLimits{}.max_states);
    Measured m = MeasureLevel(level.grid, level.solution, ProofEffort(proof), limits);
    m.stats.idle_gems = IdleGems(level.grid, proof, limits.solve_seconds);
    reading.rows.push_back({number, level.title, m.stats});
  }
  return reading;
}

StatsReading StatsOfLevelFile(const std::string& bytes, int number, const std::string& title,
                              const StatsLimits& limits) {
  StatsReading reading;
  const auto grid = GridFromFile(bytes);
  if (!grid) {
    reading.errors.push_back("is " + std::to_string(bytes.size()) +
                             " bytes long; a level file needs at least " +
                             std::to_string(kLevelBytes));
    return reading;
  }
  reading.errors = CheckGridShape(*grid);
  if (!reading.errors.empty()) return reading;
  const SolveResult r =
      AskSolver(*grid, SolveMode::MoveOptimal, limits.solve_seconds, SolveLimits{}.max_states);
  if (r.status != SolveStatus::Solved) {
    reading.errors.push_back(std::string("has no solution to measure: ") + Verdict(r));
    return reading;
  }
  Measured m = MeasureLevel(*grid, r.solution, ProofEffort(r), limits);
  m.stats.idle_gems = IdleGems(*grid, r, limits.solve_seconds);
  reading.rows.push_back({number, title, m.stats});
  return reading;
}
