// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the chooser remembers beside the records: the levels whose password the player entered,
// and the collections opened before.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "startup/start.h"

inline constexpr const char* kEnteredPasswordsFileName = "passwordsentered";
inline constexpr const char* kRecentCollectionsFileName = "collections/opened";
inline constexpr size_t kMostRecentCollections = 8;

// The levels whose password was entered on this machine: one number a line.
std::set<int> ReadEnteredPasswords(const Start& s);
// Adds `level` to the file, rewritten atomically under its lock.
void RememberEnteredPassword(const Start& s, int level);

// The collections opened before, the latest first: one path a line.
std::vector<std::filesystem::path> ReadRecentCollections(const Start& s);
// The names the chooser gives them: each file's name, and where two share one, its folder's name
// before it.
std::vector<std::string> CollectionNames(const std::vector<std::filesystem::path>& files);
// Puts `file` first, keeping at most kMostRecentCollections.
void RememberCollection(const Start& s, const std::filesystem::path& file);
