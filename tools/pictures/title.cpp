// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title: KORVALITH in two lines of blue ornamental capitals with white sparkles, over a
// double blue rule. Below the rule the picture stays black: the menu buttons stand there.

#include <cmath>
#include <stdexcept>

#include "tools/pictures/pictures.h"
#include "tools/pictures/shapes.h"
#include "tools/pictures/text.h"

namespace {
constexpr int kWidth = 576, kHeight = 384;
constexpr int kNameTop = 13, kNameBottom = 179;
constexpr int kRuleRows[] = {204, 213};  // each rule is five rows deep

constexpr Rgb kSky{170, 212, 255}, kBlue{52, 104, 246}, kDeep{24, 44, 176};
constexpr Rgb kEdge{16, 26, 104}, kGlow{14, 24, 70};
constexpr Rgb kRuleShades[] = {
    {44, 84, 200}, {110, 160, 255}, {200, 228, 255}, {90, 140, 250}, {30, 56, 170}};

constexpr int kLetterSize = 92, kLineGap = 8, kGlowRadius = 6;

// A four-pointed white star: long fading arms across, short ones on the diagonals.
void Sparkle(Canvas& canvas, int cx, int cy, int arm) {
  for (int i = 1; i <= arm; ++i) {
    const double fade = 1.0 - static_cast<double>(i) / (arm + 1);
    canvas.Blend(cx + i, cy, kWhite, fade);
    canvas.Blend(cx - i, cy, kWhite, fade);
    canvas.Blend(cx, cy + i, kWhite, fade);
    canvas.Blend(cx, cy - i, kWhite, fade);
  }
  for (int i = 1; i <= arm / 3; ++i) {
    const double fade = 0.7 - 0.5 * i / (arm / 3.0);
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) canvas.Blend(cx + sx * i, cy + sy * i, kWhite, fade);
  }
  canvas.FillRect(cx - 1, cy - 1, 3, 3, kWhite);
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) canvas.Blend(cx + sx, cy + sy, Shade(kSky, 0.3), 0.5);
}

void Name(Canvas& canvas, const TextMask& word, int top) {
  const int left = (kWidth - word.width) / 2;
  const TextMask glow = Grow(word, kGlowRadius), edge = Grow(word, 2);
  PaintText(canvas, glow, left - kGlowRadius, top - kGlowRadius, kGlow);
  PaintText(canvas, edge, left - 2, top - 2, kEdge);
  PaintText(canvas, word, left, top, [&](int u, int v) {
    const double t = static_cast<double>(v) / word.height;
    Rgb c = t < 0.45 ? Mix(kSky, kBlue, t / 0.45) : Mix(kBlue, kDeep, (t - 0.45) / 0.55);
    // A lit upper rim on every stroke, as if the letters were bevelled.
    if (word.At(u, v) > 0.5 && word.At(u, v - 3) < 0.5) c = Mix(c, kWhite, 0.45);
    return c;
  });
  // Sparkles where strokes end at the top: a few chosen by a fixed hash, never the same spot twice.
  int placed = 0;
  for (int v = 0; v < word.height && placed < 4; v += 2)
    for (int u = 0; u < word.width && placed < 4; ++u)
      if (word.At(u, v) > 0.9 && word.At(u, v - 4) < 0.1 && Hash(u, v + top, 61) < 0.035) {
        Sparkle(canvas, left + u, top + v, 6 + static_cast<int>(Hash(u, v, 62) * 5));
        ++placed;
        u += word.width / 4;
      }
}
}  // namespace

Canvas Title() {
  Canvas title(kWidth, kHeight);
  const TextMask first = RenderText(kOrnamentalFont, kLetterSize, "KOR");
  const TextMask second = RenderText(kOrnamentalFont, kLetterSize, "VALITH");
  // The name with its glow keeps to its rows.
  const int height = first.height + kLineGap + second.height + 2 * kGlowRadius;
  const int top = kNameTop + kGlowRadius + (kNameBottom + 1 - kNameTop - height) / 2;
  if (height > kNameBottom + 1 - kNameTop || second.width > kWidth - 2 * kGlowRadius)
    throw std::runtime_error("the title's name does not fit its rows");
  Name(title, first, top);
  Name(title, second, top + first.height + kLineGap);
  // Two free sparkles beside the name.
  Sparkle(title, 118, 42, 8);
  Sparkle(title, 476, 156, 7);
  Sparkle(title, 450, 30, 5);
  for (int rule : kRuleRows)
    for (int i = 0; i < 5; ++i) title.FillRect(0, rule + i, kWidth, 1, kRuleShades[i]);
  // The glow must not reach the rules; everything from the first rule down is drawn exactly.
  title.FillRect(0, kRuleRows[0] + 5, kWidth, kRuleRows[1] - kRuleRows[0] - 5, kBlack);
  title.FillRect(0, kRuleRows[1] + 5, kWidth, kHeight - kRuleRows[1] - 5, kBlack);
  return title;
}
