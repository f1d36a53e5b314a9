// The plain-text import: read, each sound level placed and checked, and a placed board exported
// and imported again gives the same board.

#include "tools/levels/plain_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/levels/check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TextReading reading = ReadPlainText(std::string(reinterpret_cast<const char*>(data), size));
  for (const TextLevel& level : reading.levels) {
    if (!level.errors.empty()) continue;
    const Placement placed = PlaceInGrid(level.rows);
    if (!placed.error.empty()) continue;
    CheckGridShape(placed.grid);
    const std::vector<std::string> rows = BoardRows(placed.grid);
    const Placement again = PlaceInGrid(rows);
    if (!again.error.empty() || BoardRows(again.grid) != rows) std::abort();
  }
  return 0;
}
