// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/font_file.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "window/fatal_error.h"

namespace {

const FcChar8* Text(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

// Whether any of the match's values of `property` (a font has its family in several languages)
// is `wanted`.
bool HasValue(FcPattern* match, const char* property, const char* wanted) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(match, property, i, &value) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(value, Text(wanted)) == 0) return true;
  return false;
}

}  // namespace

// The package's path is tried first. The error_code form of is_regular_file makes a filesystem
// error count as "not there" instead of throwing.
std::filesystem::path FindFontFile(const FontName& font) {
  std::error_code error;
  if (font.installed && std::filesystem::is_regular_file(font.installed, error))
    return font.installed;
  std::filesystem::path file;
  if (FcInit()) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, Text(font.family));
    FcPatternAddString(pattern, FC_STYLE, Text(font.style));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // fontconfig returns its best match even for another family, so the match is only accepted
    // when both its family and its style hold the wanted names, ignoring case.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* path = nullptr;
    if (match && HasValue(match, FC_FAMILY, font.family) && HasValue(match, FC_STYLE, font.style) &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
  }
  // Both a failed FcInit and a rejected match end here.
  if (file.empty()) {
    throw FatalFileError(std::string("The font ") + font.family + " " + font.style +
                         " was not found; the Debian package " + font.package + " brings it.");
  }
  return file;
}

MappedFontFile::MappedFontFile(const FontName& font) {
  const std::string path = FindFontFile(font).string();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  // Only a non-empty file is mapped; an empty or unreadable file leaves data_ null, which is
  // reported below.
  if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0) {
    size_ = static_cast<size_t>(info.st_size);
    data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
  }
  // The descriptor can be closed at once, because the mapping stays valid without it.
  if (fd >= 0) close(fd);
  if (!data_ || data_ == MAP_FAILED)
    throw FatalFileError("Font file " + path + " could not be opened.");
}

// The destructor only runs for a fully built object, whose constructor threw unless data_ held a
// mapping.
MappedFontFile::~MappedFontFile() { munmap(data_, size_); }
