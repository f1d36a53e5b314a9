// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's reading of a level file: its grid written again reads back alike, the check
// names the problems of its shape, and any solution replays to a verdict with a reason when it
// fails.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/run_folder.h"
#include "solver/grid.h"
#include "tools/levels/check.h"
#include "tools/levels/replay.h"
#include "window/fatal_error.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A level file's bytes, then the moves of a solution.
  const std::string bytes(reinterpret_cast<const char*>(data), std::min<size_t>(size, kLevelBytes));
  const std::string solution(reinterpret_cast<const char*>(data) + bytes.size(),
                             size - bytes.size());
  const auto grid = GridFromFile(bytes);
  if (grid.has_value() != (bytes.size() == static_cast<size_t>(kLevelBytes))) std::abort();
  if (!grid) return 0;
  if (GridFromFile(FileFromGrid(*grid)) != grid) std::abort();
  // Only where the shape is wrong, which the check finds before it would run the solver: the
  // solver's time is its own tests' and benchmarks' business.
  const auto shape = CheckGridShape(*grid);
  if (!shape.empty() && CheckLevelFile(bytes, 0.01) != shape) std::abort();

  static const RunFolder folder("level-toolkit");
  std::ofstream(folder.path / "level1", std::ios::binary) << bytes;
  ReplayResult replay;
  try {
    replay = ReplayLevelFile(folder.path / "level1", "level1", solution);
  } catch (const FatalFileError&) {  // no player or no gem: the game refuses it too
    return 0;
  }
  if (replay.moves < 0 || replay.moves > static_cast<int>(solution.size()) ||
      replay.solved != replay.error.empty())
    std::abort();
  return 0;
}
