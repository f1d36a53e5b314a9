// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/golden/golden_image.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "window/pictures.h"

namespace fs = std::filesystem;

namespace {

constexpr Rgb kMarked{255, 0, 0};

// The kind is passed with its dot, so replace_extension swaps .png for, say, .actual.png:
// screen.png becomes screen.actual.png.
fs::path Beside(const fs::path& golden, const std::string& kind) {
  return fs::path(golden).replace_extension(kind + ".png");
}

// Width x height, as 40x30, for the message when the sizes differ.
std::string Size(const Image& image) {
  return std::to_string(image.width()) + "x" + std::to_string(image.height());
}

}  // namespace

fs::path GoldenPath(const std::string& name) {
  return fs::path(KORVALITH_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
}

fs::path ActualPath(const fs::path& golden) { return Beside(golden, ".actual"); }
fs::path DiffPath(const fs::path& golden) { return Beside(golden, ".diff"); }

// Walks the golden's size only, so shown must be at least as large; MatchesGolden checks the sizes
// first. Equal pixels are kept at a third of each channel, {90, 120, 150} becoming {30, 40, 50},
// so the red marks stand out.
Difference Compare(const Image& golden, const Image& shown) {
  Difference d;
  d.picture = Image(golden.width(), golden.height());
  for (int y = 0; y < golden.height(); ++y) {
    for (int x = 0; x < golden.width(); ++x) {
      const Rgb g = golden.At(x, y);
      if (g == shown.At(x, y)) {
        d.picture.Set(x, y,
                      {static_cast<uint8_t>(g.r / 3), static_cast<uint8_t>(g.g / 3),
                       static_cast<uint8_t>(g.b / 3)});
        continue;
      }
      d.picture.Set(x, y, kMarked);
      ++d.count;
      // The bounds grow by each differing pixel; pixels at (3, 20) and (31, 7) give x 3, y 7,
      // width 29, height 14.
      d.bounds = d.bounds.Union({x, y, 1, 1});
    }
  }
  return d;
}

bool RewriteRequested() {
  const char* update = std::getenv("KORVALITH_UPDATE_GOLDENS");
  // Only the exact value 1 turns rewriting on; unset or any other value compares.
  return update != nullptr && std::string(update) == "1";
}

void RewriteGolden(const Image& shown, const fs::path& golden) { SavePicture(shown, golden); }

testing::AssertionResult MatchesGolden(const Image& shown, const fs::path& golden) {
  const fs::path actual = ActualPath(golden), diff = DiffPath(golden);
  fs::remove(diff);  // from an earlier failure: it would not match what is shown now
  // With no golden only the actual picture is written, and the golden is not created.
  if (!fs::exists(golden)) {
    SavePicture(shown, actual);
    return testing::AssertionFailure()
           << "no golden " << golden << "; what was shown is in " << actual
           << ". Write the goldens with KORVALITH_UPDATE_GOLDENS=1 (see HACKING.md).";
  }
  const Image expected = LoadPicture(golden.parent_path(), golden.filename().string());
  // The sizes differ: the actual picture is written but no difference picture, which Compare could
  // not build.
  if (expected.width() != shown.width() || expected.height() != shown.height()) {
    SavePicture(shown, actual);
    return testing::AssertionFailure()
           << "the golden " << golden << " is " << Size(expected) << ", what was shown "
           << Size(shown) << " (in " << actual << ")";
  }
  const Difference d = Compare(expected, shown);
  if (d.count == 0) {
    // A match removes the actual picture an earlier failure left; the difference was removed
    // above.
    fs::remove(actual);
    return testing::AssertionSuccess();
  }
  SavePicture(shown, actual);
  SavePicture(d.picture, diff);
  // The bounds are printed inclusive, last = x + w - 1, so one pixel at (20, 25) reads x 20..20, y
  // 25..25.
  return testing::AssertionFailure()
         << d.count << (d.count == 1 ? " pixel differs" : " pixels differ") << " from " << golden
         << ", within x " << d.bounds.x << ".." << d.bounds.x + d.bounds.w - 1 << ", y "
         << d.bounds.y << ".." << d.bounds.y + d.bounds.h - 1 << "; what was shown: " << actual
         << ", the differences in red: " << diff;
}
