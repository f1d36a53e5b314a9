// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/font_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "window/fatal_error.h"

namespace {

// Only the file name is compared and the path must be a regular file, so the directory may differ
// from system to system. The third case gives the family and style in lower case yet expects the
// capitalised file, so the match ignores letter case.
TEST(FindFontFile, FindsTheFontsTheGameAndItsPicturesUse) {
  const struct {
    FontName font;
    std::string file;
  } cases[] = {{{"Liberation Sans", "Bold", "fonts-liberation2"}, "LiberationSans-Bold.ttf"},
               {{"Liberation Sans", "Regular", "fonts-liberation2"}, "LiberationSans-Regular.ttf"},
               {{"liberation serif", "bold", "fonts-liberation2"}, "LiberationSerif-Bold.ttf"},
               {{"Berenika", "Bold", "fonts-klaudia-berenika"}, "Berenika-Bold.ttf"}};
  for (const auto& c : cases) {
    const std::filesystem::path file = FindFontFile(c.font);
    // The streamed family and style name the case that failed.
    EXPECT_EQ(file.filename(), c.file) << c.font.family << " " << c.font.style;
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
  }
}

// fontconfig answers every question with some font; one of another family or style is an error.
TEST(FindFontFile, AMissingFamilyOrStyleIsAnErrorNamingTheFontAndItsPackage) {
  // The third case adds a fourth field, a file path that does not exist; a missing family is still
  // an error then, not a fallback to some other font.
  const FontName cases[] = {{"Korvalith Nowhere Sans", "Bold", "fonts-nowhere"},
                            {"Liberation Sans", "Ultra Wide", "fonts-liberation2"},
                            {"Korvalith Nowhere Sans", "Bold", "fonts-nowhere", "/nowhere.ttf"}};
  for (const FontName& font : cases) {
    try {
      const std::filesystem::path file = FindFontFile(font);
      // Reaching this line means FindFontFile returned instead of throwing, which the test counts
      // as a failure.
      ADD_FAILURE() << font.family << " " << font.style << " found as " << file;
    } catch (const FatalFileError& e) {
      const std::string message = e.what();
      // The message must hold the family and style joined by one space, and separately the package
      // name.
      EXPECT_NE(message.find(std::string(font.family) + " " + font.style), std::string::npos)
          << message;
      EXPECT_NE(message.find(font.package), std::string::npos) << message;
    }
  }
}

// The package's file is taken where it lies, even where fontconfig would not look; where it is
// missing, fontconfig still finds the font elsewhere.
TEST(FindFontFile, ThePackagesFileFirstAndFontconfigWhereItIsMissing) {
  // The copy lies in the test's temporary directory, away from the installed fonts, so only the
  // fourth field can lead to it.
  const std::filesystem::path copy = testing::TempDir() + "korvalith-font-copy.ttf";
  std::filesystem::copy_file(FindFontFile({"Liberation Sans", "Bold", "fonts-liberation2"}), copy,
                             std::filesystem::copy_options::overwrite_existing);
  const std::string copied = copy.string();
  // Given an existing file as the fourth field, exactly that path comes back, not the installed
  // file it was copied from.
  EXPECT_EQ(FindFontFile({"Liberation Sans", "Bold", "fonts-liberation2", copied.c_str()}), copy);
  const std::filesystem::path found =
      FindFontFile({"Liberation Sans", "Bold", "fonts-liberation2", "/nowhere/Bold.ttf"});
  EXPECT_EQ(found.filename(), "LiberationSans-Bold.ttf");
  EXPECT_TRUE(std::filesystem::is_regular_file(found)) << found;
  // Removed at the end; overwrite_existing above also covers a copy left behind by a run that
  // stopped early.
  std::filesystem::remove(copy);
}

// The mapping is checked byte for byte against the same file read through an ifstream from the
// path FindFontFile gives.
TEST(MappedFontFile, HoldsTheFilesBytesAndAMissingFontIsAnError) {
  const FontName font{"Liberation Sans", "Regular", "fonts-liberation2"};
  std::ifstream in(FindFontFile(font), std::ios::binary);
  // The extra parentheses around the first iterator keep this line from parsing as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const MappedFontFile mapped(font);
  // ASSERT first, so the string built from data() below never reads past the mapping.
  ASSERT_EQ(mapped.size(), bytes.size());
  EXPECT_EQ(std::string(static_cast<const char*>(mapped.data()), mapped.size()), bytes);
  // The constructor itself throws the same error type that FindFontFile throws for a missing font.
  EXPECT_THROW(MappedFontFile({"Korvalith Nowhere Sans", "Bold", "fonts-nowhere"}), FatalFileError);
}

}  // namespace
