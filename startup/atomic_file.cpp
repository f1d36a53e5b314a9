#include "startup/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "window/fatal_error.h"

namespace {

int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

[[noreturn]] void Fail(const std::string& shown_name, const char* step, int error) {
  throw FatalFileError("Could not save " + shown_name + ": " + step + " failed (" +
                       std::strerror(error) + "). The old file was kept.");
}

}  // namespace

const FileSystemCalls& PosixFileSystem() {
  static const FileSystemCalls calls{OpenFile, ::write, ::fsync, ::close, ::rename, ::unlink};
  return calls;
}

// BUGFIX: the data files were rewritten in place, so a crash or a full disk mid-write lost every
// record; now the old file stays whole until the new one is complete on disk.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes,
                         const std::string& shown_name, const FileSystemCalls& calls) {
  const std::string temp = path.string() + ".new";
  const int fd = calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
}
