// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>

#include "window/fatal_error.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTempSuffix = ".tmp";

int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

std::string Fault(const std::string& shown_name, const char* step, int error) {
  return "Could not save " + shown_name + ": " + step + " failed (" + std::strerror(error) + ").";
}

[[noreturn]] void Fail(const std::string& shown_name, const char* step, int error) {
  throw FatalFileError(Fault(shown_name, step, error) + " The old file was kept.");
}

// "<name>.<pid>.<random>.tmp": the pid tells the next start whether the writer is still alive.
std::string TempName(const fs::path& path) {
  char random[9];
  std::snprintf(random, sizeof random, "%08x", std::random_device{}());
  return path.string() + "." + std::to_string(::getpid()) + "." + random + kTempSuffix;
}

bool Alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

pid_t TemporaryWriter(const std::string& name, const std::string& target) {
  const std::string suffix = kTempSuffix;
  if (name.size() <= target.size() + 1 + suffix.size() || name.compare(0, target.size(), target) ||
      name[target.size()] != '.' || !name.ends_with(suffix))
    return 0;
  const char* first = name.data() + target.size() + 1;
  const char* last = name.data() + name.size() - suffix.size();
  pid_t pid = 0;
  auto [rest, error] = std::from_chars(first, last, pid);
  if (error != std::errc() || pid <= 0 || rest == last || *rest != '.' || last - rest != 9)
    return 0;
  for (const char* c = rest + 1; c != last; ++c)
    if (!std::isxdigit(static_cast<unsigned char>(*c))) return 0;
  return pid;
}

const FileSystemCalls& PosixFileSystem() {
  static const FileSystemCalls calls{OpenFile, ::write,  ::fsync, ::close,
                                     ::rename, ::unlink, ::flock};
  return calls;
}

// BUGFIX: the data files were rewritten in place, so a crash or a full disk mid-write lost every
// record; now the old file stays whole until the new one is complete on disk.
void WriteFileAtomically(const fs::path& path, const std::string& bytes,
                         const std::string& shown_name, const FileSystemCalls& calls) {
  // BUGFIX: the temporary had a fixed name, so two games in one folder wrote into each other's
  // temporary and renamed it away under each other; now each write creates its own.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 10; ++attempt) {
    temp = TempName(path);
    fd = calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) Fail(shown_name, "creating the new file", errno);

  auto give_up = [&](const char* step) {
    const int error = errno;
    calls.close(fd);
    calls.unlink(temp.c_str());
    Fail(shown_name, step, error);
  };
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      give_up("writing");
    }
    done += static_cast<size_t>(n);
  }
  if (calls.fsync(fd) != 0) give_up("syncing to disk");
  if (calls.close(fd) != 0) {
    const int error = errno;
    calls.unlink(temp.c_str());
    Fail(shown_name, "closing", error);
  }
  if (calls.rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    calls.unlink(temp.c_str());
    Fail(shown_name, "replacing the old file", error);
  }

  // BUGFIX: the rename lived only in the folder's cache until the system wrote it out, so a power
  // cut could bring the old file back; the folder is synced too.
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
  const int dir = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  const char* step = "opening the folder";
  if (dir >= 0) {
    step = calls.fsync(dir) == 0 ? nullptr : "syncing the folder";
    const int error = errno;
    calls.close(dir);
    errno = error;
  }
  if (step) {
    throw FatalFileError(Fault(shown_name, step, errno) +
                         " The new file is in place but may not survive a power cut.");
  }
}

FileLock::FileLock(const fs::path& path, const std::string& shown_name,
                   const FileSystemCalls& calls)
    : calls_(calls), fd_(calls.open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
  if (fd_ < 0) Fail(shown_name, "opening the lock file", errno);
  int result;
  do result = calls.flock(fd_, LOCK_EX);
  while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    calls.close(fd_);
    Fail(shown_name, "locking", error);
  }
}

FileLock::~FileLock() { calls_.close(fd_); }

// BUGFIX: a game killed while saving left its temporary behind for good; the next start removes
// the temporaries of writers that are gone.
void RemoveStaleTemporaries(const fs::path& path) {
  std::error_code error;
  const std::string target = path.filename().string();
  std::error_code ignored;
  for (fs::directory_iterator it(path.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const pid_t writer = TemporaryWriter(it->path().filename().string(), target);
    if (writer != 0 && !Alive(writer)) fs::remove(it->path(), ignored);
  }
}
