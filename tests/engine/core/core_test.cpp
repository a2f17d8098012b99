/*
 * Pins the conventions that the rest of the engine builds on: the order and sense of rotations,
 * the bounds of random draws, strict number parsing, UTF-8 repair, terrain heights, bitmap
 * sampling and the splitting of work into slices. Most tests call a function on small hand-made
 * input and compare with values that can be worked out on paper. Degenerate input is held to
 * defined results too.
 */
#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <set>
#include <stdexcept>
#include <tuple>

#include "engine/core/bitmap.h"
#include "engine/core/height_field.h"
#include "engine/core/parallel.h"
#include "engine/core/text.h"
#include "support/frames.h"

namespace engine {
namespace {

using test::IsNear;
using testing::ElementsAre;

TEST(Rotation, AnglesFollowTheWorldsConventions) {
  EXPECT_TRUE(IsNear(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(IsNear(Euler(90, 0, 0) * kForward, kDown));
  // Roll takes right to up, and the yaw about up then leaves it there. With yaw first, right would
  // turn to back and the roll about the forward axis would not move it.
  EXPECT_TRUE(IsNear(Euler(0, 90, 90) * kRight, kUp)) << "roll comes before yaw";
  // Angles come back between 0 and 360, so -20 reads as 340 and -100 as 260.
  EXPECT_TRUE(IsNear(ToEuler(Euler(-20, -100, 30)), {340, 260, 30}));
  // At a pitch of 90, yaw and roll turn about the same axis. The whole turn is given to yaw, and
  // precision is lower there, hence the wider tolerance.
  EXPECT_TRUE(IsNear(ToEuler(Euler(90, 40, 0)), {90, 40, 0}, 0.05f));
}

TEST(Rotation, DegenerateDirectionsStayFinite) {
  EXPECT_EQ(Normalize(kZero), kZero);
  EXPECT_EQ(LookRotation(kZero), Quat());
  EXPECT_TRUE(IsNear(LookRotation(kUp) * kForward, kUp));
  // Opposite directions leave the axis of the half turn open, so one has to be chosen rather than
  // taken from a cross product of zero.
  EXPECT_TRUE(IsNear(FromToRotation(kUp, kDown) * kUp, kDown));
}

TEST(Random, IntegerDrawsLeaveOutTheSecondBound) {
  const auto drawn = [](int from, int to) {
    std::set<int> seen;
    // With three possible values, the chance that 200 draws miss one is negligible.
    for (int i = 0; i < 200; ++i) seen.insert(RandomRange(from, to));
    return seen;
  };
  EXPECT_THAT(drawn(1, 4), ElementsAre(1, 2, 3));
  // The first bound is included and the second left out in either direction, so (4, 1) draws 2 to
  // 4.
  EXPECT_THAT(drawn(4, 1), ElementsAre(2, 3, 4));
  EXPECT_THAT(drawn(2, 2), ElementsAre(2));
}

TEST(Text, NumbersAreReadWholeOrNotAtAll) {
  EXPECT_EQ(ParseInt(" -12\r\n"), -12);
  EXPECT_EQ(ParseFloat("+1.5"), 1.5f);
  for (const char* bad : {"", "1,5", "12x", "nan", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
  EXPECT_FALSE(ParseInt("99999999999"));
}

TEST(Text, Utf8SurvivesARoundTripAndBrokenInput) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé下一关😀")), "aé下一关😀");
  // The cut-off three-byte sequence becomes one replacement mark, the z after it survives, and the
  // stray continuation byte becomes a second mark.
  EXPECT_EQ(DecodeUtf8("\xe4\xb8z\x80"), U"\ufffdz\ufffd");
}

TEST(HeightField, HeightsLieOnTheTrianglesOfACell) {
  HeightField field(2, 2, 10);
  // The raised corner is at x = 10, z = 0. The diagonal from (0, 0) to (10, 10) stays at 0, so the
  // centre is 0 where a bilinear blend would give 1. At (7.5, 2.5) the triangle gives 4 * (7.5 -
  // 2.5) / 10 = 2. Points outside the field take the height at its edge.
  field.heights[field.Index(1, 0)] = 4;
  EXPECT_FLOAT_EQ(field.HeightAt(5, 5), 0);
  EXPECT_FLOAT_EQ(field.HeightAt(7.5f, 2.5f), 2);
  EXPECT_FLOAT_EQ(field.HeightAt(99, -99), 4);
}

TEST(Bitmap, ASampleBlendsNeighboursAndHoldsTheEdges) {
  Bitmap strip(2, 1);
  strip.At(0, 0) = Color32(kBlack);
  strip.At(1, 0) = Color32(kWhite);
  EXPECT_NEAR(SampleBilinear(strip, 0.5f, 0).r, 0.5f, 1e-3f);
  // Pixel centres lie at 0.25 and 0.75, so 0.375 is a quarter of the way from black to white.
  EXPECT_NEAR(SampleBilinear(strip, 0.375f, 0).g, 0.25f, 1e-3f);
  EXPECT_EQ(SampleBilinear(strip, -1, 0), kBlack);
  EXPECT_EQ(SampleBilinear(strip, 2, 5), kWhite);
  EXPECT_EQ(SampleBilinear(Bitmap(), 0.5f, 0.5f), kWhite);
}

TEST(Bitmap, AHalvedBitmapBlendsThePixelsUnderEachOfItsOwn) {
  Bitmap square(4, 2);
  for (int x = 0; x < 4; ++x) {
    square.At(x, 0) = Color32(Color(x * 0.25f, 0, 1, 1));
    square.At(x, 1) = Color32(Color(x * 0.25f, 1, 1, 0));
  }
  const Bitmap half = HalveBitmap(square);
  ASSERT_EQ(std::pair(half.width, half.height), std::pair(2, 1));
  for (const int x : {0, 1}) {
    const Color32 blend = half.At(x, 0);
    EXPECT_NEAR(blend.r, (square.At(2 * x, 0).r + square.At(2 * x + 1, 0).r) / 2.0, 0.5) << x;
    // Green and alpha each average 0 and 255 to 127.5, which rounds up to 128. Colour is not
    // weighted by alpha: the green of the clear row counts in full.
    EXPECT_EQ(std::tuple(blend.g, blend.b, blend.a), std::tuple(128, 255, 128)) << x;
  }

  // Odd sides round down, a side of one stays, and the last level is a single pixel.
  for (const auto [width, height, halfWidth, halfHeight] :
       {std::array{5, 3, 2, 1}, std::array{1, 6, 1, 3}, std::array{1, 1, 1, 1}}) {
    const Bitmap odd = HalveBitmap(Bitmap(width, height, Color::Hex(0xff0000)));
    EXPECT_EQ(std::pair(odd.width, odd.height), std::pair(halfWidth, halfHeight)) << width;
    EXPECT_EQ(odd.At(halfWidth - 1, halfHeight - 1), Color32(Color::Hex(0xff0000))) << width;
  }
  // The middle of three lies under the centre of the one pixel made of them.
  Bitmap three(3, 1, kBlack);
  three.At(1, 0) = Color32(kWhite);
  EXPECT_EQ(HalveBitmap(three).At(0, 0), Color32(kWhite));
}

TEST(Bitmap, ClearPixelsTakeTheColourOfTheirFirstCoveredNeighbourAtNoCover) {
  const Color32 red(Color::Hex(0xff0000)), blue(Color::Hex(0x0000ff)), clear(kClear);
  const Color32 faint(Color(0, 1, 0, 0.2f));
  const Color32 unseen(Color(1, 1, 0, 0));  // Colour without cover: kept, and spread to nobody.
  const auto bled = [](Color32 colour) {
    colour.a = 0;
    return colour;
  };
  // Rows from the bottom. Red and blue both touch (2, 1): the one beside it wins over the one on
  // its corner. Pixels with no covered neighbour, such as (0, 0) and (3, 3), stay clear.
  Bitmap bitmap(6, 4);
  bitmap.At(3, 1) = red;
  bitmap.At(1, 2) = blue;
  // Slight cover counts as cover, so this pixel spreads its colour too. (4, 2) touches it and red
  // only by their corners, and red, from the lower row, wins.
  bitmap.At(5, 3) = faint;
  bitmap.At(0, 3) = unseen;
  BleedIntoClearPixels(bitmap);
  const std::vector<Color32> expected = {
      clear,      clear,      bled(red),  bled(red), bled(red),   clear,        // y = 0
      bled(blue), bled(blue), bled(red),  red,       bled(red),   clear,        // y = 1
      bled(blue), blue,       bled(blue), bled(red), bled(red),   bled(faint),  // y = 2
      unseen,     bled(blue), bled(blue), clear,     bled(faint), faint,        // y = 3
  };
  EXPECT_EQ(bitmap.pixels, expected);

  Bitmap empty(3, 2);
  BleedIntoClearPixels(empty);
  EXPECT_EQ(empty.pixels, Bitmap(3, 2).pixels);
}

TEST(Bitmap, APngComesBackTheSameWayUpAndABrokenOneIsRefused) {
  Bitmap bitmap(2, 3);
  // A single pixel in the bottom row, right-hand side, shows up a flip in either direction.
  bitmap.At(1, 0) = Color::Hex(0x123456);
  const std::string png = EncodePng(bitmap);
  EXPECT_EQ(DecodeBitmap(png).value().pixels, bitmap.pixels);
  // The signature and header of a PNG take 33 bytes, so a cut at 40 keeps the size readable but
  // loses the pixel data.
  EXPECT_FALSE(DecodeBitmap(png.substr(0, 40)));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(InParallel, EachItemIsWorkedOnceWhateverTheCount) {
  for (const int count : {0, 1, 3, 1000}) {
    // Slices may run at the same time on several threads, so the counters are atomic.
    std::vector<std::atomic<int>> visits(count);
    InParallel(count, [&](int begin, int end) {
      EXPECT_LT(begin, end) << "no empty slice";
      for (int i = begin; i < end; ++i) ++visits[i];
    });
    for (int i = 0; i < count; ++i) EXPECT_EQ(visits[i], 1) << i << " of " << count;
  }
}

TEST(InParallel, ASlicesFailureReachesTheCaller) {
  try {
    InParallel(64, [](int begin, int end) {
      // Only the slice that holds item 40 throws, wherever the bounds happen to fall.
      if (begin <= 40 && 40 < end) throw std::runtime_error("item 40");
    });
    ADD_FAILURE() << "nothing was thrown";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "item 40");
  }
}

}  // namespace
}  // namespace engine
