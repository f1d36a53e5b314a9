// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The walking girl: long orange hair, a blue dress. Drawn as letters on a 32x32 grid, one letter
// per colour, then outlined; the step tables below move her limbs, body and hair frame by frame.

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tools/pictures/sprites.h"

namespace {
const std::map<char, Rgb> kPalette = {
    {'H', {236, 122, 40}},  {'L', {255, 182, 92}},  {'h', {178, 74, 30}},    // hair
    {'S', {252, 210, 172}}, {'s', {220, 158, 126}},                          // skin
    {'E', {44, 56, 140}},   {'W', {255, 255, 255}}, {'M', {226, 110, 120}},  // eyes, mouth
    {'D', {52, 102, 228}},  {'B', {112, 164, 255}}, {'d', {32, 60, 160}},    // dress
    {'C', {236, 242, 255}},                                                  // collar, lace
    {'K', {118, 58, 38}},   {'k', {84, 42, 30}},                             // shoes
    {'o', {58, 28, 48}},                                                     // outline
};

// One step cycle. Frame 0 is the standing pose; the body dips at each long stride.
constexpr std::array<int, 8> kStride = {0, 2, 3, 2, 0, -2, -3, -2};  // near leg ahead by
constexpr std::array<int, 8> kNearLift = {0, 1, 0, 0, 0, 0, 0, 1};   // near foot off the ground
constexpr std::array<int, 8> kFarLift = {0, 0, 0, 1, 0, 1, 0, 0};
constexpr std::array<int, 8> kBob = {0, 0, 1, 0, 0, 0, 1, 0};
constexpr std::array<int, 8> kHairSway = {0, 0, 1, 1, 0, 0, -1, -1};  // tips lag the body

const std::vector<std::string> kHeadFront = {
    "....hHHHHh....",  //
    "..hHLLHHHHHh..",  //
    ".hHLLHHHHHHHh.",  //
    ".HLHHHHHHHHHHh",  //
    "hHHHHHHHHHHHHh",  //
    "HHHSHHSSHHSHHh",  //
    "HHSSSSSSSSSSHh",  //
    "HHSEWSSSSEWSHh",  //
    "HHSEESSSSEESHh",  //
    "HhSMSSSSSSMSHh",  //
    "HhsSSSMMSSSsHh",  //
    "hHHhsSSSSshHHh",  //
};
const std::vector<std::string> kHeadBack = {
    "....hHHHHh....",  //
    "..hHLLHHHHHh..",  //
    ".hHLLHHHHHHHh.",  //
    ".HLHHHHHHHHHHh",  //
    "hHLHDBddBDHHHh",  //
    "HHLHHDddDHHHHh",  //
    "HHLHHHhHHHHhHh",  //
    "HHLHHHhHHHHhHh",  //
    "HhLHHHhHHHHhHh",  //
    "HhHHHHhHHHHhhh",  //
    "hhHHHHhHHHHhhh",  //
    "hHHHHhHHhHHHhh",  //
};
const std::vector<std::string> kHeadSide = {
    // facing left
    "....hHHHHh...",  //
    "..hHHLLHHHHh.",  //
    ".hHHLLHHHHHHh",  //
    ".HHLHHHHHHHHH",  //
    ".HHHHHHHHHHHh",  //
    ".SHSSHHHHHHHh",  //
    ".SSSSSHHHHHHh",  //
    ".SEWSSsHHHHHh",  //
    "SSEESSsHHHHHh",  //
    ".SMSSSsHHHHhh",  //
    "..SSSsHHHHHhh",  //
    "...sShHHHHhh.",  //
};

class Grid {
 public:
  Grid() { rows_.fill(std::string(kCell, '.')); }
  void Put(int x, int y, char c) {
    if (x >= 0 && y >= 0 && x < kCell && y < kCell && c != '.') rows_[y][x] = c;
  }
  void Stamp(const std::vector<std::string>& picture, int left, int top) {
    for (int y = 0; y < static_cast<int>(picture.size()); ++y)
      for (int x = 0; x < static_cast<int>(picture[y].size()); ++x)
        Put(left + x, top + y, picture[y][x]);
  }
  void Row(int y, int x0, int x1, char c) {
    for (int x = x0; x <= x1; ++x) Put(x, y, c);
  }
  void Line(int x0, int y0, int x1, int y1, char c) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
      const double t = steps ? static_cast<double>(i) / steps : 0;
      Put(static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
          static_cast<int>(std::lround(y0 + (y1 - y0) * t)), c);
    }
  }
  // A one-pixel outline on the outside of the figure, so she reads on every floor.
  void Outline() {
    auto filled = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < kCell && y < kCell && rows_[y][x] != '.' && rows_[y][x] != 'o';
    };
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x)
        if (!filled(x, y) &&
            (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1)))
          rows_[y][x] = 'o';
  }
  Canvas Paint(bool mirrored) const {
    Canvas cell(kCell, kCell);
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x)
        if (rows_[y][x] != '.') cell.Set(mirrored ? kCell - 1 - x : x, y, kPalette.at(rows_[y][x]));
    return cell;
  }

 private:
  std::array<std::string, kCell> rows_;
};

// Skirt half-widths from the collar (row 14) down to the hem (row 24).
constexpr std::array<int, 11> kDressFront = {3, 5, 5, 4, 4, 5, 5, 6, 6, 7, 7};
constexpr std::array<int, 11> kDressSide = {3, 3, 4, 3, 3, 4, 4, 5, 5, 6, 6};
constexpr int kHem = 24;

void Dress(Grid& g, const std::array<int, 11>& half, int bob, int swing, bool collar) {
  for (int i = 0; i < 11; ++i) {
    const int y = 14 + i + bob;
    const int shift = i >= 8 ? swing : 0;  // the hem swings with the stride
    const int left = 16 - half[i] + shift, right = 15 + half[i] + shift;
    g.Row(y, left, right, 'D');
    g.Put(left, y, 'B');
    g.Put(right, y, 'd');
    if (i >= 7) g.Put(right - 1, y, 'd');
    if (i == 4) g.Row(y, left + 1, right - 1, 'd');  // a sash at the waist
    if (i == 10)
      for (int x = left; x <= right; ++x) g.Put(x, y, (x % 2) ? 'C' : 'B');  // lace at the hem
  }
  if (collar) g.Row(14 + bob, 14, 17, 'C');
}

// A leg from the hem down to a shoe; `far` legs are in shadow.
void Leg(Grid& g, int hip_x, int foot_x, int foot_y, int toe, bool far) {
  for (int y = kHem; y < foot_y; ++y) {
    const int x = hip_x + (foot_x - hip_x) * (y - kHem) / std::max(1, foot_y - kHem);
    g.Put(x, y, far ? 's' : 'S');
    g.Put(x + 1, y, 's');
  }
  const char shoe = far ? 'k' : 'K';
  g.Row(foot_y, std::min(foot_x, foot_x + toe), std::max(foot_x + 1, foot_x + 1 + toe), shoe);
}

// -1, 0 or 1: which way a swing of more than one pixel goes; small swings don't show.
int LongSwing(int v) { return v > 1 ? 1 : v < -1 ? -1 : 0; }

Grid FrontOrBack(int f, bool back) {
  Grid g;
  const int bob = kBob[f], sway = kHairSway[f], stride = kStride[f];
  // Long hair falls behind the shoulders to the middle of the back.
  if (!back)
    for (int y = 13 + bob; y <= 20 + bob; ++y) {
      const int tip = y > 17 + bob ? sway : 0;
      g.Row(y, 9 + tip, 22 + tip, 'h');
      g.Put(9 + tip, y, 'H');
      g.Put(22 + tip, y, 'H');
    }
  // Forward means toward the viewer in the front view: that foot stands lower.
  const int ahead = back ? -1 : 1;
  const int left_y = 28 + ahead * LongSwing(stride) - kNearLift[f];
  const int right_y = 28 - ahead * LongSwing(stride) - kFarLift[f];
  Leg(g, 13, 13, left_y, 0, false);
  Leg(g, 17, 17, right_y, 0, false);
  Dress(g, kDressFront, bob, 0, !back);
  // Arms swing against the legs: the arm that comes forward is seen a little lower and inward.
  for (int side = 0; side < 2; ++side) {
    const int swing = (side == 0 ? -stride : stride) * ahead;
    const int x = side == 0 ? 9 : 21, inward = side == 0 ? 1 : -1;
    const int hand_y = 20 + bob + LongSwing(swing);
    const int hand_x = x + (swing > 1 ? inward : 0);
    const char skin = side == 0 ? 'S' : 's';  // light comes from the left
    g.Row(14 + bob, x, x + 1, 'B');
    g.Row(15 + bob, x, x + 1, 'D');
    for (int y = 16 + bob; y < hand_y; ++y) {
      const int wrist = y == hand_y - 1 ? hand_x : x;
      g.Row(y, wrist, wrist + 1, skin);
    }
    g.Row(hand_y, hand_x, hand_x + 1, 'S');
  }
  g.Stamp(back ? kHeadBack : kHeadFront, 9, 2 + bob);
  if (back)  // from behind, the hair covers her back down to the waist and ends in tips
    for (int y = 14 + bob; y <= 21 + bob; ++y) {
      const int tip = y > 17 + bob ? sway : 0;
      const int narrow = y == 21 + bob ? 2 : y == 20 + bob ? 1 : 0;
      g.Row(y, 12 + tip + narrow, 19 + tip - narrow, 'H');
      for (int x = 14; x <= 18; x += 2) g.Put(x + tip, y, 'h');
      g.Put(12 + tip + narrow, y, 'L');
    }
  g.Outline();
  return g;
}

Grid Side(int f) {
  Grid g;
  const int bob = kBob[f], stride = kStride[f], sway = kHairSway[f];
  // Far arm and far leg first, in shadow behind the body.
  Leg(g, 15, 15 + stride, 28 - kFarLift[f], -1, true);
  g.Line(16, 15 + bob, 16 - stride, 20 + bob, 's');
  Leg(g, 15, 15 - stride, 28 - kNearLift[f], -1, false);
  Dress(g, kDressSide, bob, -LongSwing(stride), false);
  // Hair down her back, trailing behind as she walks.
  for (int y = 13 + bob; y <= 21 + bob; ++y) {
    const int trail = y > 16 + bob ? 1 + (y - 16 - bob) / 3 + sway : 0;
    const int left = 16 + trail - (y > 19 + bob ? 0 : 1),
              right = 20 + trail - (y > 19 + bob ? 1 : 0);
    g.Row(y, left, right, 'H');
    g.Put(right, y, 'h');
    if (y % 2) g.Put(left + 1, y, 'L');
  }
  // The near arm swings opposite to the near leg.
  const int hand_x = 15 + stride, hand_y = 20 + bob - (std::abs(stride) > 2 ? 1 : 0);
  // Drawn with its own dark edge, so the arm stands out against the dress.
  g.Line(14, 16 + bob, hand_x - 1, hand_y, 'd');
  g.Line(17, 15 + bob, hand_x + 2, hand_y, 'o');
  g.Row(hand_y + 1, hand_x, hand_x + 1, 'o');
  g.Line(15, 15 + bob, hand_x, hand_y, 'S');
  g.Line(16, 15 + bob, hand_x + 1, hand_y, 's');
  g.Row(14 + bob, 14, 17, 'B');
  g.Row(15 + bob, 14, 17, 'D');
  g.Put(17, 15 + bob, 'd');
  g.Stamp(kHeadSide, 8, 2 + bob);
  g.Outline();
  return g;
}
}  // namespace

Canvas Player(Facing facing, int frame) {
  switch (facing) {
    case Facing::kDown: return FrontOrBack(frame, false).Paint(false);
    case Facing::kUp: return FrontOrBack(frame, true).Paint(false);
    case Facing::kLeft: return Side(frame).Paint(false);
    case Facing::kRight: return Side(frame).Paint(true);
  }
  return Canvas(kCell, kCell);
}
