#include "startup/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/support/temp_dir.h"
#include "window/fatal_error.h"

namespace {

int FailOpen(const char*, int, mode_t) { return errno = ENOSPC, -1; }
ssize_t FailWrite(int, const void*, size_t) { return errno = ENOSPC, -1; }
// Writes half of what it is given, then reports a full disk: a torn write.
ssize_t HalfThenFail(int fd, const void* data, size_t size) {
  static thread_local bool wrote = false;
  if (!wrote && size > 1) {
    wrote = true;
    return ::write(fd, data, size / 2);
  }
  wrote = false;
  return errno = ENOSPC, -1;
}
int FailSync(int) { return errno = EIO, -1; }
int FailRename(const char*, const char*) { return errno = EXDEV, -1; }

TEST(AtomicFileTest, EveryFailingStepKeepsTheOldFileWhole) {
  const struct {
    const char* step;
    FileSystemCalls calls;
  } cases[] = {
      {"open",
       [] {
         auto c = PosixFileSystem();
         c.open = FailOpen;
         return c;
       }()},
      {"write",
       [] {
         auto c = PosixFileSystem();
         c.write = FailWrite;
         return c;
       }()},
      {"torn write",
       [] {
         auto c = PosixFileSystem();
         c.write = HalfThenFail;
         return c;
       }()},
      {"sync",
       [] {
         auto c = PosixFileSystem();
         c.fsync = FailSync;
         return c;
       }()},
      {"rename",
       [] {
         auto c = PosixFileSystem();
         c.rename = FailRename;
         return c;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    TempDir dir;
    dir.Write("bestmoves", "old contents\r\n");
    EXPECT_THROW(WriteFileAtomically(dir.path() / "bestmoves", "new contents that are longer\r\n",
                                     "the record file bestmoves", c.calls),
                 FatalFileError);
    EXPECT_EQ(dir.Read("bestmoves"), "old contents\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "bestmoves.new")) << "no temporary left";
  }
}

TEST(AtomicFileTest, ReplacesTheFileAndReportsNamedFaults) {
  TempDir dir;
  dir.Write("speed", "old");
  WriteFileAtomically(dir.path() / "speed", " 5 \r\n 2 \r\n", "the settings file speed");
  EXPECT_EQ(dir.Read("speed"), " 5 \r\n 2 \r\n");

  auto calls = PosixFileSystem();
  calls.fsync = FailSync;
  try {
    WriteFileAtomically(dir.path() / "speed", "x", "the settings file speed", calls);
    ADD_FAILURE() << "no error";
  } catch (const FatalFileError& e) {
    EXPECT_STREQ(e.what(),
                 "Could not save the settings file speed: syncing to disk failed "
                 "(Input/output error). The old file was kept.");
  }
}

}  // namespace
