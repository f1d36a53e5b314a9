// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/playfield.h"
#include "graphics/tiles.h"
#include "screens/handlers.h"
#include "screens/password_entry.h"
#include "screens/screens.h"
#include "tests/support/screen_helpers.h"

namespace {

// Banner on a window of its own: no game around it, the virtual clock moves only in its waits.
class BannerTest : public testing::Test {
 protected:
  BannerTest() : w(backend, KORVALITH_GAME_DIR), g{s, w, {}} {
    w.Load();
    ConnectHandlers(g);
  }

  const Image& stored() { return w.screen().Screen.stored(); }

  // Left edges of the gems in a row, at the half-cell steps a banner can start on. A gem
  // stands on the wiped row: red tiles on the playfield, the frame beside it.
  std::vector<int> GemsIn(int row) {
    Image wiped = Cut(GamePicture("frame.png"), 0, 32 * row, 640, 32);
    for (int x = 32; x < 608; x += 32) MaskedBlit(w, wiped, x, 0, Sprite::FinaleTile);
    std::vector<int> found;
    for (int x = 0; x + 32 <= 640; x += 16) {
      Image gem = Cut(wiped, x, 0);
      MaskedBlit(w, gem, 0, 0, Sprite::GemTile);
      if (Cut(stored(), x, 32 * row) == gem) found.push_back(x);
    }
    return found;
  }

  // The width that the banner's text takes in the surface's font.
  int PaddedWidth(const std::string& text) { return w.TextWidth("   " + text + "   "); }

  Start s;
  HeadlessBackend backend;
  Window w;
  Game g;
};

struct BannerCase {
  const char* name;
  const char* text;
  int left_gem, right_gem;  // from the real font's widths
};
void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.name; }

class BannerGeometryTest : public BannerTest, public testing::WithParamInterface<BannerCase> {};

TEST_P(BannerGeometryTest, GemsCentredOnTheWindowAroundTheText) {
  const BannerCase& c = GetParam();
  Banner(g, c.text, 5);
  EXPECT_EQ(GemsIn(5), (std::vector<int>{c.left_gem, c.right_gem}));
  EXPECT_EQ(c.left_gem + c.right_gem + 32, 640);  // the middle of the window
  // The cells between the gems hold the whole text.
  const int inner_cells = (c.right_gem - c.left_gem) / 32 - 1;
  EXPECT_GT(32 * inner_cells, PaddedWidth(c.text));
  EXPECT_LE(32 * (inner_cells - 1), PaddedWidth(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BannerGeometryTest,
    testing::Values(BannerCase{"Empty", "", 256, 352}, BannerCase{"Short", "game !", 208, 400},
                    BannerCase{"Reaching512Pixels", "Congratulations, you did it all!", 16, 592},
                    BannerCase{"WiderStill", "Congratulations, you have won it", 0, 608}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(BannerTest, TheWideCasesReallyReach512Pixels) {
  EXPECT_GE(PaddedWidth("Congratulations, you did it all!"), 512);
  EXPECT_GE(PaddedWidth("Congratulations, you have won it"), 544);
}

// Pixels in the surface's pure text colour, which no banner frame uses.
int TextPixels(const Image& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.At(x, y) == Rgb{0, 0, 255};
  return count;
}

TEST_F(BannerTest, TheTextShowsThroughTheLastThreeFramesOnly) {
  std::vector<Image> frames;  // the row as shown, each time it changed
  backend.on_time = [&](int64_t) {
    Image row = Cut(w.screen().Screen.shown(), 0, 224, 640, 32);
    if (frames.empty() || !(frames.back() == row)) frames.push_back(std::move(row));
  };
  Banner(g, "Thank you", 7);
  ASSERT_GE(frames.size(), 12u);
  const size_t last = frames.size() - 1;
  for (size_t k = 0; k < frames.size(); ++k) {
    if (k + 3 <= last)
      EXPECT_EQ(TextPixels(frames[k]), 0) << "frame " << k;
    else
      EXPECT_GT(TextPixels(frames[k]), 200) << "frame " << k;
  }
}

TEST_F(BannerTest, AnEmptyTextLeavesTheInnerCellsPlain) {
  const Image red = SpriteCell(Sprite::FinaleTile);
  Banner(g, "", 3);
  EXPECT_EQ(Cut(stored(), 288, 96), red);
  EXPECT_EQ(Cut(stored(), 320, 96), red);
}

TEST_F(BannerTest, ABannerWipesItsWholeRowFirst) {
  const Image red = SpriteCell(Sprite::FinaleTile);
  Banner(g, "Congratulations, you did it", 3);
  ASSERT_EQ(GemsIn(3), (std::vector<int>{48, 560}));
  Banner(g, "", 3);
  const std::vector<int> gems = GemsIn(3);
  ASSERT_EQ(gems, (std::vector<int>{256, 352}));
  for (int x = 32; x < 608; x += 32) {
    if (x >= 256 && x < 384) continue;  // the new banner
    EXPECT_EQ(Cut(stored(), x, 96), red) << "x " << x;
  }
}

bool FinaleTiled(Harness& h) {
  static const Image red = SpriteCell(Sprite::FinaleTile);
  const Image& shown = h.w().screen().Screen.stored();
  for (int y = 32; y < 416; y += 32)
    for (int x = 32; x < 608; x += 32)
      if (Cut(shown, x, y) != red) return false;
  return true;
}

// The finale by its code, paused as soon as the playfield is tiled.
void StartFinale(Harness& h) {
  ASSERT_TRUE(ReachTitle(h));
  EnterPassword(h, FinaleCode);
  ASSERT_TRUE(h.RunUntil([&] { return FinaleTiled(h); }, 5'000));
}

// Players are told the code, so it is typed here as they would type it, not taken from the
// program.
TEST(FinaleTest, ThePublishedCodeReachesIt) {
  Harness h;
  ASSERT_TRUE(ReachTitle(h));
  EnterPassword(h, "OMEGA40");
  EXPECT_TRUE(h.RunUntil([&] { return FinaleTiled(h); }, 5'000));
  EXPECT_EQ(h.s().Level, 99);
}

TEST(FinaleTest, TilesThePlayfieldAndKeepsBannersToTheirRows) {
  Harness h;
  StartFinale(h);
  if (testing::Test::HasFatalFailure()) return;
  FScreen& f = h.w().screen();
  EXPECT_EQ(f.levelanzeige.caption(), "");
  EXPECT_EQ(f.movesanzeige.caption(), "");
  EXPECT_EQ(f.BMoves.caption(), "");
  EXPECT_TRUE(f.levelanzeige.visible());
  for (auto& sprite : f.Sprite) EXPECT_GE(sprite->bounds().y, 480);

  h.RunFor(20'000);  // more than a whole cycle of sixteen banners
  const Image red = SpriteCell(Sprite::FinaleTile);
  for (int row = 1; row <= 12; ++row) {
    if (row == 3 || row == 5 || row == 7 || row == 9) continue;
    for (int x = 32; x < 608; x += 32)
      EXPECT_EQ(Cut(f.Screen.stored(), x, 32 * row), red) << row << " " << x;
  }
  EXPECT_FALSE(h.ended());
}

}  // namespace
