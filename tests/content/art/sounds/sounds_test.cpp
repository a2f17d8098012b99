/*
 * Checks the catalogue of sounds: names and variants first, then the samples that each sound
 * makes. Loops are judged at their seam and other sounds by their ends, with a name ending in Loop
 * deciding which.
 */
#include "content/art/sounds/sounds.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "content/art/sounds/recipe.h"

namespace art {
namespace {

using synth::Samples;

/// How sharply the wave bends at a sample of a loop; a click is a sharp bend.
float Bend(const Samples& samples, int at, int channels) {
  const int size = static_cast<int>(samples.size());
  // One added size makes a negative index wrap to the loop's end, which suffices for loops of at
  // least 100 frames.
  const auto sample = [&](int frames) { return samples[(at + frames * channels + size) % size]; };
  return std::abs(sample(-1) - 2 * sample(0) + sample(1));
}

void ExpectSeamless(const Samples& samples, int channels) {
  for (int side = 0; side < channels; ++side) {
    float usual = 0;
    // Starts at 2 because a jump at the seam also bends the frame just before it, which would
    // raise the usual bend.
    for (int frame = 2; frame < 100; ++frame) {
      usual = std::max({usual, Bend(samples, side + frame * channels, channels),
                        Bend(samples, side - frame * channels, channels)});
    }
    EXPECT_LE(Bend(samples, side, channels), usual * 1.25f);
  }
}

TEST(SoundsTest, EverySoundIsNamedOnceAndVariantsComeInTurn) {
  for (int sfx = 0; sfx < static_cast<int>(Sfx::kCount); ++sfx) {
    EXPECT_FALSE(VariantsOf(static_cast<Sfx>(sfx)).empty()) << sfx;
  }
  std::set<std::string> names;
  for (const auto& sound : AllSounds()) EXPECT_TRUE(names.insert(sound->Name()).second);
  EXPECT_NE(NextSoundOf(Sfx::kStep), NextSoundOf(Sfx::kStep));
  // Both indices must reach the same variant, as when they wrap round four: 5 lands on 1.
  EXPECT_EQ(SoundOf(Sfx::kRifleShot, 5), SoundOf(Sfx::kRifleShot, 1));
}

TEST(SoundsTest, EverySoundIsAudibleUnclippedAndFreeOfClicks) {
  for (const auto& sound : AllSounds()) {
    SCOPED_TRACE(sound->Name());
    const Samples samples = sound->MakeSamples();
    ASSERT_TRUE(std::ranges::all_of(samples, [](float s) { return std::abs(s) < 0.95f; }));
    // Silence gives minus infinity here and fails the lower bound.
    const float decibels = 20 * std::log10(synth::Loudness(samples));
    EXPECT_GT(decibels, synth::kFaint - 4);
    EXPECT_LT(decibels, synth::kThunderous + 1);
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.005);
    if (sound->Name().ends_with("Loop")) {
      ExpectSeamless(samples, sound->Channels());
    } else {
      EXPECT_NEAR(samples.front(), 0, 0.005f);
      EXPECT_NEAR(samples.back(), 0, 0.001f);
    }
  }
}

}  // namespace
}  // namespace art
