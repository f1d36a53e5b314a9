// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's own levels, made in the level editor: `my-levels.txt` in the data folder, a
// collection in the plain-text form like any other, and the recovery file that keeps an edit
// not yet saved through a crash.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "startup/start.h"

inline constexpr char kMyLevelsFileName[] = "my-levels.txt";
inline constexpr char kMyLevelsTitle[] = "My levels";
inline constexpr char kUnsavedEditFileName[] = "my-levels.unsaved";

std::filesystem::path MyLevelsFile(const Start& s);

struct MyLevel {
  std::vector<std::string> rows;  // the board in the plain-text form
  std::string title;
};

// The levels of the file; none when it is not there or holds none.
std::vector<MyLevel> ReadMyLevels(const Start& s);
// The file's bytes: the collection's title, then each board with its title.
std::string MyLevelsText(const std::vector<MyLevel>& levels);
// Puts `level` in the place of level `number` (from 1), or adds it at the end for 0, written
// atomically; an empty title becomes "Untitled N", the first N no level has. Returns where it
// is now, with its title.
struct SavedLevel {
  int number = 0;
  std::string title;
};
SavedLevel SaveMyLevel(const Start& s, int number, MyLevel level);

// An edit not saved: the board, its title and the level of my-levels.txt it edits (0: a new
// level). Written atomically at every change, removed when saved or given up.
struct UnsavedEdit {
  MyLevel level;
  int number = 0;
};
void KeepUnsavedEdit(const Start& s, const UnsavedEdit& edit);
std::optional<UnsavedEdit> ReadUnsavedEdit(const Start& s);
void ForgetUnsavedEdit(const Start& s);
