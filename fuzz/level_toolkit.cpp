// The toolkit's reading of a level file: its grid written again reads back alike, the checks
// name problems or none, and any solution replays to a verdict with a reason when it fails.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/levels/check.h"
#include "solver/grid.h"
#include "tools/levels/replay.h"
#include "window/fatal_error.h"

namespace fs = std::filesystem;

namespace {

// One folder for the whole run; removed at the end.
struct Folder {
  Folder() { fs::create_directories(path); }
  ~Folder() { fs::remove_all(path); }
  const fs::path path =
      fs::temp_directory_path() / ("korvalith-fuzz-level-toolkit-" + std::to_string(::getpid()));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A level file's bytes, then the moves of a solution.
  const std::string bytes(reinterpret_cast<const char*>(data), std::min<size_t>(size, kLevelBytes));
  const std::string solution(reinterpret_cast<const char*>(data) + bytes.size(),
                             size - bytes.size());
  const auto grid = GridFromFile(bytes);
  if (grid.has_value() != (bytes.size() == static_cast<size_t>(kLevelBytes))) std::abort();
  if (!grid) return 0;
  if (GridFromFile(FileFromGrid(*grid)) != grid) std::abort();
  for (const std::string& problem : CheckLevelFile(bytes, 0.01))
    if (problem.empty()) std::abort();

  static const Folder folder;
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
