// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rewrites a small data file so that a crash or a full disk leaves either the old file or the
// new one, never a truncated one: write a temporary file of its own beside it, sync it, rename it
// over, sync the folder. Several games may share one folder, so each write has its own temporary.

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
  int (*flock)(int fd, int operation);
};

const FileSystemCalls& PosixFileSystem();

// Throws FatalFileError naming `shown_name` and the fault when any step fails, saying whether the
// old file was kept; no temporary file is left behind.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes,
                         const std::string& shown_name,
                         const FileSystemCalls& calls = PosixFileSystem());

// Holds an exclusive advisory lock on `path` (created if missing) until destroyed, so that games
// sharing a folder read, merge and write one after the other. Throws FatalFileError on failure.
class FileLock {
 public:
  FileLock(const std::filesystem::path& path, const std::string& shown_name,
           const FileSystemCalls& calls = PosixFileSystem());
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  const FileSystemCalls& calls_;
  int fd_;
};

// Removes the temporaries that games which have since died left beside `path` in its folder.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// The writer's pid when `name` is one of the temporaries written for the file named `target`,
// else 0.
pid_t TemporaryWriter(const std::string& name, const std::string& target);
