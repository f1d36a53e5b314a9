// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tools/folder-graph.sh, run from the tests: the includes that name a folder of the tree, and
// the folders that hold code.

#include <filesystem>
#include <string>
#include <vector>

// The tree the layering tests check: the source folder this was built from, or the one that
// KORVALITH_CHECK_TREE names (to try a change in a scratch copy without building there).
std::filesystem::path TreeToCheck();

// What the script prints for `root`, with `--includes` or without.
std::string FolderGraph(const std::filesystem::path& root, bool includes);

struct FolderInclude {
  std::string path;    // of the including file, from the tree's root
  std::string where;   // "path:line: text"
  std::string folder;  // the folder of the tree it uses, or SDL or X11
};
std::vector<FolderInclude> FolderIncludes(const std::filesystem::path& root);

// The folders of the tree that hold code, each with the folders it uses.
std::vector<std::string> CodeFolders(const std::filesystem::path& root);
