// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's pictures, loaded from PNG files in its assets folder.

#include <filesystem>

#include "window/image.h"

// Loads a PNG as 8-bit RGB; a missing or unreadable file is a FatalFileError naming it.
Image LoadPicture(const std::filesystem::path& assets_dir, const std::string& name);

// Writes an image as a PNG file; a failure is a FatalFileError naming it.
void SavePicture(const Image& image, const std::filesystem::path& path);

// Frees what the picture library keeps for the calling thread (its last error message); for
// threads that SDL did not start, such as the test harness's game thread.
void ReleaseThreadPictureState();
