// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "solver/plain_text.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Whatever the file is, the reader answers at once: nothing but a regular file is read, and
// never more than a level text may hold.
TEST(TextFileTest, RefusesWhatIsNoTextFileInPlainWords) {
  const TempDir d;
  d.Write("level.txt", "#####\n#@$.#\n#####\n");
  d.Write("largest.txt", std::string(kMostTextBytes, '#'));
  d.Write("over.txt", std::string(kMostTextBytes + 1, '#'));
  fs::create_directory(d.path() / "folder");
  ASSERT_EQ(::mkfifo((d.path() / "pipe").c_str(), 0600), 0);
  const struct {
    fs::path file;
    const char* fault;
  } cases[] = {
      {d.path() / "level.txt", ""},
      {d.path() / "largest.txt", ""},
      {d.path() / "missing.txt", "was not found"},
      {d.path() / "folder", "cannot be read: it is a folder"},
      {d.path() / "pipe",
       "cannot be read: it is not a regular file but a device, a pipe or the like"},
      {"/dev/zero", "cannot be read: it is not a regular file but a device, a pipe or the like"},
      {d.path() / "over.txt", "cannot be read: it is over 1048576 bytes, the most read"},
      // Reports a size of 0 and holds megabytes.
      {"/proc/kallsyms", "cannot be read: it is over 1048576 bytes, the most read"},
      // Fails to read: the library's own words reached the player before.
      {"/proc/self/pagemap", "cannot be read: Invalid argument"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.file.string().starts_with("/proc") && !fs::exists(c.file)) continue;
    const TextFileReading reading = ReadTextFile(c.file);
    EXPECT_EQ(reading.fault, c.fault);
    if (reading.fault.empty()) {
      std::ifstream in(c.file, std::ios::binary);
      EXPECT_EQ(reading.bytes, std::string(std::istreambuf_iterator<char>(in), {}));
    } else {
      EXPECT_EQ(reading.bytes, "");
    }
  }
}

}  // namespace
