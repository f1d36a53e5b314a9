#include "window/font_file.h"

#include <gtest/gtest.h>

#include <string>

#include "window/fatal_error.h"

namespace {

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
    EXPECT_EQ(file.filename(), c.file) << c.font.family << " " << c.font.style;
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
  }
}

// fontconfig answers every question with some font; one of another family or style is an error.
TEST(FindFontFile, AMissingFamilyOrStyleIsAnErrorNamingTheFontAndItsPackage) {
  const FontName cases[] = {{"Korvalith Nowhere Sans", "Bold", "fonts-nowhere"},
                            {"Liberation Sans", "Ultra Wide", "fonts-liberation2"}};
  for (const FontName& font : cases) {
    try {
      const std::filesystem::path file = FindFontFile(font);
      ADD_FAILURE() << font.family << " " << font.style << " found as " << file;
    } catch (const FatalFileError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(std::string(font.family) + " " + font.style), std::string::npos)
          << message;
      EXPECT_NE(message.find(font.package), std::string::npos) << message;
    }
  }
}

}  // namespace
