// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HACKING.md stays true to the code: its picture of which folder uses which is the one the
// includes draw, and its layout table has a row for every folder that holds code.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/layering/folder_graph.h"

namespace fs = std::filesystem;

namespace {

std::string Hacking(const fs::path& root) {
  std::ifstream in(root / "HACKING.md");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of the first fenced block after `mark`; empty when there is none.
std::string BlockAfter(const std::string& text, const std::string& mark) {
  const size_t at = text.find(mark);
  if (at == std::string::npos) return {};
  const size_t open = text.find("```", at);
  const size_t start = text.find('\n', open);
  const size_t close = text.find("\n```", start);
  if (open == std::string::npos || start == std::string::npos || close == std::string::npos)
    return {};
  return text.substr(start + 1, close - start);
}

TEST(Hacking, DrawsTheFolderGraphAsTheIncludesAre) {
  const fs::path root = TreeToCheck();
  const std::string block = BlockAfter(Hacking(root), "tools/folder-graph.sh` prints");
  ASSERT_FALSE(block.empty()) << "HACKING.md has no block after \"tools/folder-graph.sh` prints\"";
  EXPECT_EQ(block, FolderGraph(root, false))
      << "HACKING.md's folder graph is not what tools/folder-graph.sh prints";
}

TEST(Hacking, LayoutTableHasARowForEveryFolderWithCode) {
  const fs::path root = TreeToCheck();
  const std::string hacking = Hacking(root);
  for (const std::string& folder : CodeFolders(root))
    EXPECT_NE(hacking.find("| `" + folder + "/` |"), std::string::npos) << folder;
}

TEST(Hacking, BlockAfterTakesTheFirstFencedBlockAfterItsMark) {
  const std::string text =
      "```\nbefore\n```\nthe graph `tools/folder-graph.sh` prints here:\n\n```text\na/ b/\nb/ "
      "(itself only)\n```\n```\nafter\n```\n";
  EXPECT_EQ(BlockAfter(text, "tools/folder-graph.sh` prints"), "a/ b/\nb/ (itself only)\n");
  EXPECT_EQ(BlockAfter(text, "no such mark"), "");
}

}  // namespace
