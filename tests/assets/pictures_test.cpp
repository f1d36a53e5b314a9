// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The committed pictures keep the sizes and the black areas that the drawing code relies on, and
// they are exactly what the generator draws from its sources.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/assets/png_picture.h"
#include "tests/support/temp_dir.h"

namespace {
// The committed pictures are read straight from the source tree, so these tests check what the
// repository holds rather than an installed copy.
const std::filesystem::path kAssets = std::filesystem::path(KORVALITH_SOURCE_DIR) / "assets";

PngPicture Load(const std::string& name) { return LoadPng(kAssets / name); }

// Both corners are inclusive: {32, 32, 607, 415} spans 576 by 384 pixels.
struct Rect {
  int left, top, right, bottom;  // inclusive
};

// Where pixels are not black inside the rectangle, the first one, as "x,y"; empty when all are
// black.
std::string FirstNonBlack(const PngPicture& p, Rect r) {
  // Scans row by row, so the pixel reported is the topmost, then leftmost, non-black one; the
  // string doubles as the failure message.
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x)
      if (!p.At(x, y).IsBlack()) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

// The one-pixel ring just outside the rectangle has no black pixel: the black area ends exactly.
bool RingHasNoBlack(const PngPicture& p, Rect r) {
  // The top and bottom rows run one pixel past each side to take in the four corners, and the side
  // columns then cover only the rectangle's own rows. The rectangle must lie at least one pixel
  // inside the picture, since At does no bounds check.
  for (int x = r.left - 1; x <= r.right + 1; ++x)
    if (p.At(x, r.top - 1).IsBlack() || p.At(x, r.bottom + 1).IsBlack()) return false;
  for (int y = r.top; y <= r.bottom; ++y)
    if (p.At(r.left - 1, y).IsBlack() || p.At(r.right + 1, y).IsBlack()) return false;
  return true;
}

struct SizeCase {
  std::string file;
  int width, height;
};

// Lets gtest print a failing case by its file name instead of the struct's raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.file; }

class PictureSize : public testing::TestWithParam<SizeCase> {};

TEST_P(PictureSize, IsAsTheGameExpects) {
  const PngPicture p = Load(GetParam().file);
  EXPECT_EQ(p.width, GetParam().width);
  EXPECT_EQ(p.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Assets, PictureSize,
    testing::Values(SizeCase{"sprites.png", 320, 480}, SizeCase{"frame.png", 640, 480},
                    SizeCase{"title.png", 576, 384}, SizeCase{"button-0.png", 215, 24},
                    SizeCase{"button-1.png", 215, 24}, SizeCase{"button-2.png", 215, 24},
                    SizeCase{"button-3.png", 215, 24}, SizeCase{"button-0-lit.png", 215, 24},
                    SizeCase{"button-1-lit.png", 215, 24}, SizeCase{"button-2-lit.png", 215, 24},
                    SizeCase{"button-3-lit.png", 215, 24}, SizeCase{"password-prompt.png", 450, 40},
                    SizeCase{"wrong-password.png", 534, 41}, SizeCase{"ok-button.png", 88, 49},
                    SizeCase{"icon-minimize.png", 16, 16}, SizeCase{"icon-quit.png", 16, 16},
                    SizeCase{"icon-help.png", 16, 16}, SizeCase{"window-icon.png", 16, 16},
                    SizeCase{"window-icon-32.png", 32, 32}, SizeCase{"window-icon-48.png", 48, 48},
                    SizeCase{"window-icon-256.png", 256, 256}),
    [](const auto& test) {
      // Parameterised test names may hold only letters, digits and underscores, so
      // "button-0-lit.png" becomes "button_0_lit".
      std::string name = test.param.file.substr(0, test.param.file.find('.'));
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

// The sprite sheet is cut into 32-pixel cells, ten to a row, numbered left to right and top to
// bottom: cell 62 is column 2, row 6, pixels 64..95 across and 192..223 down.
Rect Cell(int n) { return {32 * (n % 10), 32 * (n / 10), 32 * (n % 10) + 31, 32 * (n / 10) + 31}; }

// These cells may hold no black pixel at all; every other cell that is not empty is checked for
// clear corners instead.
const std::set<int> kOpaqueCells = {1, 3, 4, 5, 62};

// The cells that must be wholly black: 0, 46 to 49, 61 and every cell from 63 on.
bool IsEmptyCell(int n) { return n == 0 || (n >= 46 && n <= 49) || n == 61 || n >= 63; }

TEST(SpriteSheet, HasNoNearBlackPixelSinceOnlyPureBlackIsTransparent) {
  const PngPicture sheet = Load("sprites.png");
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x) {
      const Pixel c = sheet.At(x, y);
      // A pixel with every channel below 24 that is not exactly black would look black yet still
      // be drawn, so none may exist.
      ASSERT_FALSE(!c.IsBlack() && c.r < 24 && c.g < 24 && c.b < 24)
          << "near-black pixel at " << x << "," << y << " in sprite " << (y / 32) * 10 + x / 32;
    }
}

TEST(SpriteSheet, OpaqueTilesCoverTheirWholeCell) {
  const PngPicture sheet = Load("sprites.png");
  for (int n : kOpaqueCells) {
    const Rect r = Cell(n);
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x)
        ASSERT_FALSE(sheet.At(x, y).IsBlack())
            << "sprite " << n << " is transparent at " << x << "," << y;
  }
}

TEST(SpriteSheet, EmptyCellsAreAllBlackAndTheOthersShowSomething) {
  const PngPicture sheet = Load("sprites.png");
  // 150 is the whole sheet: 320 by 480 pixels hold 10 by 15 cells.
  for (int n = 0; n < 150; ++n) {
    const std::string first = FirstNonBlack(sheet, Cell(n));
    if (IsEmptyCell(n))
      EXPECT_EQ(first, "") << "sprite " << n << " should be empty";
    else
      EXPECT_NE(first, "") << "sprite " << n << " is missing";
  }
}

TEST(SpriteSheet, CellsWithTransparencyKeepTheirCornersClear) {
  // Target mark, gem and its break-up, player and banner cells are drawn over floors: their
  // corner pixels must let the floor show through.
  const PngPicture sheet = Load("sprites.png");
  // Cells 0 and 1 and those from 62 on are left to the other tests; only the top-left and
  // bottom-right corners are checked.
  for (int n = 2; n < 62; ++n) {
    if (kOpaqueCells.count(n) || IsEmptyCell(n)) continue;
    const Rect r = Cell(n);
    EXPECT_TRUE(sheet.At(r.left, r.top).IsBlack() && sheet.At(r.right, r.bottom).IsBlack())
        << "sprite " << n;
  }
}

TEST(Frame, PlayfieldBlockIsBlackAndEndsExactly) {
  const PngPicture frame = Load("frame.png");
  const Rect field{32, 32, 607, 415};
  EXPECT_EQ(FirstNonBlack(frame, field), "");
  EXPECT_TRUE(RingHasNoBlack(frame, field));
}

TEST(Frame, NumberSlotsAreBlackAndEndExactly) {
  const PngPicture frame = Load("frame.png");
  // The three slots share one row band, each 84 pixels wide (left to left + 83) and 18 high.
  for (int left : {28, 212, 434}) {
    const Rect slot{left, 422, left + 83, 439};
    EXPECT_EQ(FirstNonBlack(frame, slot), "") << "slot at x " << left;
    EXPECT_TRUE(RingHasNoBlack(frame, slot)) << "slot at x " << left;
  }
}

TEST(Frame, BorderBarAndStripHaveNoBlackPixel) {
  const PngPicture frame = Load("frame.png");
  int black = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // These two rectangles must match the field and slots of the two tests above, or a black
      // pixel would be wrongly counted or missed here.
      const bool field = x >= 32 && x <= 607 && y >= 32 && y <= 415;
      const bool slot = y >= 422 && y <= 439 &&
                        ((x >= 28 && x <= 111) || (x >= 212 && x <= 295) || (x >= 434 && x <= 517));
      if (!field && !slot && frame.At(x, y).IsBlack()) ++black;
    }
  EXPECT_EQ(black, 0);
}

TEST(Title, IsBlackOutsideTheNameAndTheRules) {
  const PngPicture title = Load("title.png");
  // The four black bands leave rows 13..179 for the name and rows 204..208 and 213..217 for the
  // rules that the next test checks.
  EXPECT_EQ(FirstNonBlack(title, {0, 0, 575, 12}), "");
  EXPECT_EQ(FirstNonBlack(title, {0, 180, 575, 203}), "");
  EXPECT_EQ(FirstNonBlack(title, {0, 209, 575, 212}), "");
  EXPECT_EQ(FirstNonBlack(title, {0, 218, 575, 383}), "") << "the menu buttons stand here";
}

TEST(Title, RulesAreBlueAcrossTheFullWidth) {
  const PngPicture title = Load("title.png");
  // Each rule is five rows high; a pixel counts as blue when its blue channel exceeds both the red
  // and the green.
  for (int top : {204, 213})
    for (int y = top; y < top + 5; ++y)
      for (int x = 0; x < 576; ++x) {
        const Pixel c = title.At(x, y);
        ASSERT_TRUE(c.b > c.r && c.b > c.g) << "rule pixel " << x << "," << y << " is not blue";
      }
}

TEST(WindowIcon, GemStandsOnATransparentBackgroundAtEverySize) {
  for (const std::string file :
       {"window-icon.png", "window-icon-32.png", "window-icon-48.png", "window-icon-256.png"}) {
    const PngPicture icon = Load(file);
    // At(last, last) reuses the width as a row index, which holds because every icon is square, as
    // the size test checks.
    const int last = icon.width - 1, middle = icon.width / 2;
    EXPECT_EQ(icon.At(0, 0).a, 0) << file;
    EXPECT_EQ(icon.At(last, last).a, 0) << file;
    EXPECT_EQ(icon.At(middle, middle).a, 255) << file;
  }
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> FileNames(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.insert(entry.path().filename());
  return names;
}

TEST(Generator, DrawsExactlyTheCommittedPictures) {
  const std::filesystem::path tool =
      std::filesystem::path(KORVALITH_GAME_DIR).parent_path() / "tools" / "korvalith-pictures";
  // Asserting first gives a clear message when the tool was not built, instead of a failing shell
  // command.
  ASSERT_TRUE(std::filesystem::exists(tool)) << tool << " is not built";
  TempDir out;
  const std::string command = tool.string() + " " + out.path().string();
  // The generator writes into a fresh temporary folder, so the committed assets are never touched;
  // std::system returns 0 only when the command succeeded.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  // Equal name sets mean the generator draws every committed picture and nothing more; the bytes
  // are then compared one file at a time.
  EXPECT_EQ(FileNames(out.path()), FileNames(kAssets))
      << "regenerate with: " << tool.string() << " assets";
  for (const std::string& name : FileNames(kAssets))
    EXPECT_TRUE(Bytes(out.path() / name) == Bytes(kAssets / name))
        << name << " differs from a fresh drawing; regenerate with: " << tool.string() << " assets";
}
}  // namespace
