#pragma once
// The game's pictures, loaded from PNG files in its assets folder.

#include <filesystem>

#include "window/image.h"

// Loads a PNG as 8-bit RGB; a missing or unreadable file is a FatalFileError naming it.
Image LoadPicture(const std::filesystem::path& assets_dir, const std::string& name);
