// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "tests/support/temp_dir.h"
#include "window/fatal_error.h"

namespace {

// Each fake below stands in for one POSIX call in FileSystemCalls and fails with the errno the
// expected messages quote. For example, ENOSPC appears as "No space left on device" in the
// lock-file test.
int FailOpen(const char*, int, mode_t) { return errno = ENOSPC, -1; }
ssize_t FailWrite(int, const void*, size_t) { return errno = ENOSPC, -1; }
// Writes half of what it is given, then reports a full disk: a torn write.
ssize_t HalfThenFail(int fd, const void* data, size_t size) {
  // The flag is thread_local, so the alternation is per thread. The first call with more than one
  // byte writes half of it, and the next call fails and resets the flag. A 30-byte write therefore
  // puts 15 bytes on disk, and the following call gets ENOSPC.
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
int FailFlock(int, int) { return errno = ENOLCK, -1; }

// This uses fstat on the descriptor because the fake fsync receives nothing else to tell a folder
// from a file.
bool IsFolder(int fd) {
  struct stat st;
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}
// Syncs files but not folders.
int FailFolderSync(int fd) { return IsFolder(fd) ? (errno = EIO, -1) : ::fsync(fd); }
// Only an open that asks for O_DIRECTORY is refused, so the temporary file still opens normally.
// The failure therefore comes after the new file has taken the target's name.
int FailFolderOpen(const char* path, int flags, mode_t mode) {
  return (flags & O_DIRECTORY) ? (errno = EACCES, -1) : ::open(path, flags, mode);
}
// Another writer makes the first name tried before us and writes into it.
int FirstNameTaken(const char* path, int flags, mode_t mode) {
  // Just before the first open that would create a file, this makes that very path exist with
  // another writer's text. That open, and every later one, goes to the real call.
  static thread_local bool taken = false;
  if (!taken && (flags & O_CREAT)) {
    taken = true;
    ::close(::open(path, O_WRONLY | O_CREAT, 0644));
    std::ofstream(path) << "another writer's";
  }
  return ::open(path, flags, mode);
}

// Collects the entry names directly inside the folder, without recursing. The tests compare the
// result with the names expected, to show no temporary was left behind.
std::set<std::string> Names(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

// Returns the POSIX calls with one member swapped by `change`, so a case table can be filled with
// an expression.
FileSystemCalls With(void (*change)(FileSystemCalls&)) {
  auto c = PosixFileSystem();
  change(c);
  return c;
}

// Each case swaps in one failing step. Whichever step fails, the call must throw, and the folder
// must hold the old bytes under the one name.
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
  // Each case gets a fresh folder, so a temporary left by one case cannot be mistaken for
  // another's.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    TempDir dir;
    // The new text is longer than the old, so any partial copy of it landing in bestmoves would
    // show as changed bytes.
    dir.Write("bestmoves", "old contents\r\n");
    EXPECT_THROW(WriteFileAtomically(dir.path() / "bestmoves", "new contents that are longer\r\n",
                                     "the record file bestmoves", c.calls),
                 FatalFileError);
    EXPECT_EQ(dir.Read("bestmoves"), "old contents\r\n");
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"bestmoves"}) << "no temporary left";
  }
}

TEST(AtomicFileTest, ReplacesTheFileAndReportsNamedFaults) {
  TempDir dir;
  dir.Write("speed", "old");
  WriteFileAtomically(dir.path() / "speed", " 5 \r\n 2 \r\n", "the settings file speed");
  EXPECT_EQ(dir.Read("speed"), " 5 \r\n 2 \r\n");

  // Only fsync fails here. The message names that step, quotes the strerror text of EIO, and says
  // the old file was kept.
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

// Once the new file has replaced the old one, a failure must not claim the old one was kept.
TEST(AtomicFileTest, AFailingFolderSyncSaysTheNewFileIsInPlace) {
  // Both failures hit the folder after the rename, so the message must say the new file is in
  // place rather than that the old one was kept.
  const struct {
    const char* step;
    FileSystemCalls calls;
    const char* message;
  } cases[] = {
      {"sync", With([](FileSystemCalls& c) { c.fsync = FailFolderSync; }),
       "Could not save the record file bestmoves: syncing the folder failed (Input/output error). "
       "The new file is in place but may not survive a power cut."},
      {"open", With([](FileSystemCalls& c) { c.open = FailFolderOpen; }),
       "Could not save the record file bestmoves: opening the folder failed (Permission denied). "
       "The new file is in place but may not survive a power cut."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    TempDir dir;
    dir.Write("bestmoves", "old\r\n");
    try {
      WriteFileAtomically(dir.path() / "bestmoves", "new\r\n", "the record file bestmoves",
                          c.calls);
      ADD_FAILURE() << "no error";
    } catch (const FatalFileError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // The rename has already happened, so the new contents stand and no temporary name remains.
    EXPECT_EQ(dir.Read("bestmoves"), "new\r\n");
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"bestmoves"});
  }
}

// The first temporary name is seized by another writer. The write must still succeed under another
// name and leave that writer's file alone.
TEST(AtomicFileTest, ATemporaryNameAnotherWriterHoldsIsLeftToIt) {
  TempDir dir;
  auto calls = PosixFileSystem();
  calls.open = FirstNameTaken;
  WriteFileAtomically(dir.path() / "speed", " 5 \r\n 2 \r\n", "the settings file speed", calls);
  EXPECT_EQ(dir.Read("speed"), " 5 \r\n 2 \r\n");
  const auto names = Names(dir.path());
  // Two names remain: speed and the other writer's file. std::set sorts them, so whichever of the
  // two is not speed belongs to the other writer.
  ASSERT_EQ(names.size(), 2u);
  const std::string other = *names.begin() == "speed" ? *names.rbegin() : *names.begin();
  EXPECT_EQ(dir.Read(other), "another writer's") << other << " was neither truncated nor taken";
}

TEST(FileLockTest, AFailingLockIsReportedAndTheLockFileClosed) {
  TempDir dir;
  auto calls = PosixFileSystem();
  calls.flock = FailFlock;
  try {
    FileLock lock(dir.path() / "bestmoves.lock", "the record file bestmoves", calls);
    ADD_FAILURE() << "no error";
  } catch (const FatalFileError& e) {
    EXPECT_STREQ(e.what(),
                 "Could not save the record file bestmoves: locking failed (No locks available). "
                 "The old file was kept.");
  }
  // flock still fails, but open now fails first, so the message names opening the lock file
  // instead.
  calls.open = FailOpen;
  try {
    FileLock lock(dir.path() / "bestmoves.lock", "the record file bestmoves", calls);
    ADD_FAILURE() << "no error";
  } catch (const FatalFileError& e) {
    EXPECT_STREQ(e.what(),
                 "Could not save the record file bestmoves: opening the lock file failed (No "
                 "space left on device). The old file was kept.");
  }
}

// A second open of the lock file gives a separate descriptor to probe the lock with LOCK_NB. The
// probe must get EWOULDBLOCK while the FileLock lives and succeed once the FileLock is destroyed.
TEST(FileLockTest, ASecondHolderWaitsUntilTheFirstLetsGo) {
  TempDir dir;
  const auto path = dir.path() / "bestmoves.lock";
  auto lock = std::make_unique<FileLock>(path, "the record file bestmoves");
  const int probe = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(probe, 0);
  EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0) << "held";
  EXPECT_EQ(errno, EWOULDBLOCK);
  // Destroying the FileLock is what releases the lock.
  lock.reset();
  EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0) << "released";
  ::close(probe);
}

// A pid that belonged to a process which has ended.
pid_t DeadPid() {
  // The child exits at once and waitpid reaps it, so its pid names no running process unless the
  // system reuses it.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Only the first name meets every rule: the target's base name, then the pid of a process that has
// ended, exactly eight hex digits and .tmp. Each of the others breaks one rule.
TEST(AtomicFileTest, StartRemovesOnlyTheTemporariesOfWritersThatAreGone) {
  const std::string dead = std::to_string(DeadPid());
  const std::string alive = std::to_string(::getpid());
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {"bestmoves." + dead + ".0a1b2c3d.tmp", true},
      {"bestmoves." + alive + ".0a1b2c3d.tmp", false},  // a game still writing it
      {"speed." + dead + ".0a1b2c3d.tmp", false},       // another file's
      {"bestmoves." + dead + ".0a1b2c3.tmp", false},
      {"bestmoves." + dead + ".0a1b2c3g.tmp", false},
      {"bestmoves." + dead + "x.0a1b2c3d.tmp", false},
      {"bestmoves..0a1b2c3d.tmp", false},
      {"bestmoves.new", false},
      {"bestmoves.lock", false},
      {"bestmoves", false},
  };
  TempDir dir;
  for (const auto& c : cases) dir.Write(c.name, "x");
  // The target's path is given, so only temporaries made for bestmoves are candidates.
  RemoveStaleTemporaries(dir.path() / "bestmoves");
  for (const auto& c : cases)
    EXPECT_EQ(std::filesystem::exists(dir.path() / c.name), !c.removed) << c.name;
}

}  // namespace
