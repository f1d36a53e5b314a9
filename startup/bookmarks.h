// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One bookmarked position a level, kept across runs as the moves that reach it from the start,
// by the level's board key.

#include <optional>
#include <string>

#include "startup/start.h"

inline constexpr const char* kBookmarksFileName = "bookmarks";

std::optional<std::string> ReadBookmark(const Start& s, const std::string& key);
// Replaces the level's bookmark, under the file's lock, so games sharing the folder add in turn.
void SaveBookmark(const Start& s, const std::string& key, const std::string& moves);
