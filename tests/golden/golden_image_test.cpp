// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/golden/golden_image.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "window/pictures.h"

namespace fs = std::filesystem;

namespace {

// A 40x30 picture of one colour with a second colour drawn by FillCorners at (5, 5), so the
// comparisons see more than a flat fill.
Image Picture() {
  Image image(40, 30, {90, 120, 150});
  FillCorners(image, 5, 5, 14, 9, {240, 30, 60});
  return image;
}

TEST(GoldenCompareTest, CountsAndBoundsTheDifferingPixelsAndMarksThemRed) {
  const Image golden = Picture();
  Image shown = golden;
  shown.Set(3, 20, {0, 0, 0});
  shown.Set(31, 7, {90, 120, 151});  // one channel off by one is a difference too
  const Difference d = Compare(golden, shown);
  EXPECT_EQ(d.count, 2);
  // From (3, 7) to (31, 20) inclusive: 31 - 3 + 1 = 29 wide, 20 - 7 + 1 = 14 high.
  EXPECT_EQ(d.bounds, (Rect{3, 7, 29, 14}));
  EXPECT_EQ(d.picture.At(3, 20), (Rgb{255, 0, 0}));
  EXPECT_EQ(d.picture.At(31, 7), (Rgb{255, 0, 0}));
  // Each channel of an equal pixel is divided by 3: 90, 120, 150 give 30, 40, 50, and 240, 30, 60
  // give 80, 10, 20.
  EXPECT_EQ(d.picture.At(0, 0), (Rgb{30, 40, 50})) << "the rest dimmed";
  EXPECT_EQ(d.picture.At(5, 5), (Rgb{80, 10, 20}));

  EXPECT_EQ(Compare(golden, golden).count, 0);
}

// Each test gets its own temporary folder, with a golden path inside it that is not yet written.
class GoldenFileTest : public testing::Test {
 protected:
  TempDir dir;
  fs::path golden = dir.path() / "screen.png";
};

TEST_F(GoldenFileTest, AMissingGoldenFailsAndTellsHowToWriteIt) {
  const testing::AssertionResult result = MatchesGolden(Picture(), golden);
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("KORVALITH_UPDATE_GOLDENS=1"), std::string::npos)
      << result.message();
  // A failed match writes only the actual picture and never creates the golden.
  EXPECT_FALSE(fs::exists(golden));
}

TEST_F(GoldenFileTest, AFailureWritesTheActualAndTheDifferenceAMatchRemovesThem) {
  // RewriteGolden writes the golden that the match then reads back.
  RewriteGolden(Picture(), golden);
  EXPECT_TRUE(MatchesGolden(Picture(), golden));

  Image shown = Picture();
  shown.Set(20, 25, {1, 2, 3});
  const testing::AssertionResult result = MatchesGolden(shown, golden);
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("1 pixel differs"), std::string::npos) << message;
  EXPECT_NE(message.find("x 20..20, y 25..25"), std::string::npos) << message;
  EXPECT_NE(message.find(ActualPath(golden).string()), std::string::npos) << message;
  EXPECT_NE(message.find(DiffPath(golden).string()), std::string::npos) << message;
  // The failure leaves the actual and the difference beside the golden as screen.actual.png and
  // screen.diff.png.
  EXPECT_EQ(LoadPicture(dir.path(), "screen.actual.png"), shown);
  EXPECT_EQ(LoadPicture(dir.path(), "screen.diff.png"), Compare(Picture(), shown).picture);
  EXPECT_EQ(LoadPicture(dir.path(), "screen.png"), Picture()) << "the golden stays";

  EXPECT_TRUE(MatchesGolden(Picture(), golden));
  EXPECT_FALSE(fs::exists(ActualPath(golden)));
  EXPECT_FALSE(fs::exists(DiffPath(golden)));
}

TEST_F(GoldenFileTest, APictureOfAnotherSizeFails) {
  RewriteGolden(Picture(), golden);
  // One column wider than the 40x30 golden; the message must name the golden's size.
  const testing::AssertionResult result = MatchesGolden(Image(41, 30), golden);
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("40x30"), std::string::npos) << result.message();
}

}  // namespace
