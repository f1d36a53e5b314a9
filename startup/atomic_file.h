#pragma once
// Rewrites a small data file so that a crash or a full disk leaves either the old file or the
// new one, never a truncated one: write a temporary file beside it, sync it, rename it over.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

// The system calls the write goes through; tests replace one of them to make it fail.
struct FileSystemCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*unlink)(const char* path);
};

const FileSystemCalls& PosixFileSystem();

// Throws FatalFileError naming `shown_name` and the fault when any step fails; the old file
// then stays as it was and no temporary file is left behind.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes,
                         const std::string& shown_name,
                         const FileSystemCalls& calls = PosixFileSystem());
