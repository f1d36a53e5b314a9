#include "window/font_file.h"

#include <fontconfig/fontconfig.h>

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

std::filesystem::path FindFontFile(const FontName& font) {
  std::filesystem::path file;
  if (FcInit()) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, Text(font.family));
    FcPatternAddString(pattern, FC_STYLE, Text(font.style));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* path = nullptr;
    if (match && HasValue(match, FC_FAMILY, font.family) && HasValue(match, FC_STYLE, font.style) &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
  }
  if (file.empty()) {
    throw FatalFileError(std::string("The font ") + font.family + " " + font.style +
                         " was not found; the Debian package " + font.package + " brings it.");
  }
  return file;
}
