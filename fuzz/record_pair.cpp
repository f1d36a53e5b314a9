// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pair file a save of a record writes first: any bytes are a pair or none, a pair reads back
// alike, and a start finishes it or drops it, leaving both files as the pair says. The same bytes
// as a collection are read within the reader's bound.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/run_folder.h"
#include "startup/data_files.h"
#include "startup/text_file.h"
#include "window/fatal_error.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const RunFolder folder("record_pair");
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto pair = PairFromText(text);
  if (pair) {
    const auto again = PairFromText(PairFileText(*pair));
    if (!again || again->records != pair->records || again->solutions != pair->solutions)
      std::abort();
  }

  std::ofstream(folder.path / kPairFileName, std::ios::binary) << text;
  std::vector<std::string> records(kRecordLines + 1);
  try {
    LoadRecords({folder.path, records, kLevelCount});
  } catch (const FatalFileError&) {  // a pair whose record file is short
  }
  if (fs::exists(folder.path / kPairFileName)) std::abort();
  if (pair) {
    std::ifstream in(folder.path / kRecordFileName, std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), {}) != pair->records) std::abort();
  }
  fs::remove(folder.path / kRecordFileName);

  const TextFileReading reading = ReadTextFile(folder.path / kSolutionsFileName);
  if (reading.fault.empty() != (pair != std::nullopt)) std::abort();
  if (pair && reading.bytes != pair->solutions) std::abort();
  fs::remove(folder.path / kSolutionsFileName);
  return 0;
}
