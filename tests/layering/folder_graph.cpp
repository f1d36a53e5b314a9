// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/layering/folder_graph.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// Runs tools/folder-graph.sh through a shell pipe and parses what it prints for the layering
// tests. FolderGraph is the one runner: FolderIncludes asks it for include lines and splits each
// into its parts, while CodeFolders takes the plain graph. TreeToCheck picks the root they are
// given: a non-empty KORVALITH_CHECK_TREE, else the built source folder.
fs::path TreeToCheck() {
  const char* other = std::getenv("KORVALITH_CHECK_TREE");
  return other != nullptr && *other != '\0' ? fs::path(other) : fs::path(KORVALITH_SOURCE_DIR);
}

std::string FolderGraph(const fs::path& root, bool includes) {
  const fs::path script = fs::path(KORVALITH_SOURCE_DIR) / "tools" / "folder-graph.sh";
  // The script always comes from the built source folder, even when root names another tree.
  const std::string command =
      "sh '" + script.string() + "'" + (includes ? " --includes" : "") + " '" + root.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string out;
  std::array<char, 4096> buffer;
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    out.append(buffer.data(), n);
  // A non-zero status from pclose throws even after output was read, so a failing script never
  // yields a partial list.
  if (pclose(pipe) != 0) throw std::runtime_error(command + " failed");
  return out;
}

std::vector<FolderInclude> FolderIncludes(const fs::path& root) {
  std::vector<FolderInclude> found;
  std::istringstream lines(FolderGraph(root, true));
  // path:line: folder: text
  for (std::string line; std::getline(lines, line);) {
    const size_t path_end = line.find(':');
    const size_t line_end = line.find(": ", path_end + 1);
    const size_t folder_end = line.find(": ", line_end + 2);
    if (path_end == std::string::npos || line_end == std::string::npos ||
        folder_end == std::string::npos)
      throw std::runtime_error("unexpected line from the script: " + line);
    // For "a/b.cpp:3: core: #include x", path ends at the first colon, line_end at the ": " after
    // 3 and folder_end at the ": " after core, so where becomes "a/b.cpp:3: #include x" and folder
    // "core".
    found.push_back({line.substr(0, path_end),
                     line.substr(0, line_end + 2) + line.substr(folder_end + 2),
                     line.substr(line_end + 2, folder_end - line_end - 2)});
  }
  return found;
}

std::vector<std::string> CodeFolders(const fs::path& root) {
  std::vector<std::string> folders;
  std::istringstream lines(FolderGraph(root, false));
  // Each line starts with its folder; everything from the first slash on is dropped.
  for (std::string line; std::getline(lines, line);)
    folders.push_back(line.substr(0, line.find('/')));
  return folders;
}
