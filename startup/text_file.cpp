// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "solver/plain_text.h"

namespace {

std::string KindFault(mode_t mode) {
  if (S_ISDIR(mode)) return "cannot be read: it is a folder";
  return "cannot be read: it is not a regular file but a device, a pipe or the like";
}

}  // namespace

// BUGFIX: the file was read to its end, so /dev/zero filled the memory and a pipe waited for
// ever; the size the system reports is not trusted either (files in /proc report 0).
TextFileReading ReadTextFile(const std::filesystem::path& file) {
  const std::string over = "cannot be read: it is over " + std::to_string(kMostTextBytes) + " bytes, the most read";
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0)
    return {"", errno == ENOENT ? "was not found"
                                : "cannot be read: " + std::string(std::strerror(errno))};
  if (!S_ISREG(status.st_mode)) return {"", KindFault(status.st_mode)};
  if (static_cast<size_t>(status.st_size) > kMostTextBytes) return {"", over};
  // Not blocking, should it have become a pipe since.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {"", "cannot be read: " + std::string(std::strerror(errno))};
  TextFileReading reading;
  if (::fstat(fd, &status) == 0 && !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {"", KindFault(status.st_mode)};
  }
  // One byte past the bound tells a file that is too long.
  reading.bytes.resize(kMostTextBytes + 1);
  size_t done = 0;
  while (done < reading.bytes.size()) {
    const ssize_t n = ::read(fd, reading.bytes.data() + done, reading.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return {"", "cannot be read: " + std::string(std::strerror(error))};
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (done > kMostTextBytes) return {"", over};
  reading.bytes.resize(done);
  return reading;
}
