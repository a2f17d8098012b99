/*
 * Feeds interleaved stereo buffers straight into the master stage and compares them with what
 * comes out. A quiet mix must be scaled by the headroom and nothing else, while a loud one must
 * end between the knee and the ceiling. The bus keeps state between calls, which is why the second
 * test sends its quiet buffer through the same bus.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/master_bus.h"
#include "engine/audio/sound.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr int kRate = Sound::kSampleRate;

/// Stereo frames of a sine at that peak, the right side a little behind the left.
std::vector<float> Sine(float peak, float seconds, float hz = 440) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate) * 2);
  for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
    const float phase = 2 * kPi * hz * static_cast<float>(frame) / kRate;
    samples[frame * 2] = peak * std::sin(phase);
    samples[frame * 2 + 1] = peak * std::sin(phase - 0.3f);
  }
  return samples;
}

/// Of the first `frames`, or of all.
float Peak(const std::vector<float>& samples, std::size_t frames = SIZE_MAX) {
  float peak = 0;
  // With the default, frames * 2 wraps to SIZE_MAX - 1, still larger than any buffer, so the whole
  // buffer is read.
  for (std::size_t i = 0; i < std::min(samples.size(), frames * 2); ++i) {
    peak = std::max(peak, std::abs(samples[i]));
  }
  return peak;
}

TEST(MasterBusTest, AQuietMixKeepsItsShapeUnderTheHeadroom) {
  MasterBus bus(2, kRate);
  const std::vector<float> quiet = Sine(0.6f, 0.5f);
  std::vector<float> heard = quiet;
  bus.Process(heard);
  for (std::size_t i = 0; i < quiet.size(); ++i) {
    // The comparison is exact: below the knee the bus may do no more than one multiplication.
    ASSERT_EQ(heard[i], quiet[i] * MasterBus::kHeadroom) << "sample " << i;
  }
}

TEST(MasterBusTest, ALoudSumStaysBelowFullScaleAndTheQuietAfterItComesBackWhole) {
  MasterBus bus(2, kRate);
  // Twenty loud voices that land in step, and a blast far beyond full scale.
  std::vector<float> loud = Sine(0, 1);
  for (int voice = 0; voice < 20; ++voice) {
    const std::vector<float> tone = Sine(0.9f, 1, 110.0f * (1 + voice % 5));
    for (std::size_t i = 0; i < loud.size(); ++i) loud[i] += tone[i];
  }
  // An even index, so the blast is on the left side, in frame 500.
  loud[1000] = 40;
  ASSERT_GT(Peak(loud), 10);
  bus.Process(loud);
  EXPECT_LT(Peak(loud), MasterBus::kCeiling);
  EXPECT_GT(Peak(loud), MasterBus::kKnee) << "it is still loud";

  const std::vector<float> quiet = Sine(0.3f, 2.5f);
  std::vector<float> heard = quiet;
  bus.Process(heard);
  // Over the first 50 ms the peak must stay under two thirds of the 0.3 * kHeadroom it would have
  // if nothing were held down.
  EXPECT_LT(Peak(heard, kRate / 20), 0.2f * MasterBus::kHeadroom) << "held down at first";
  // Doubled to turn frames into samples. Eight release times must fit in the 2.5 s of quiet sound,
  // or the loop below compares nothing. From there on the gain has to be back at exactly one, not
  // merely close.
  const std::size_t settled = static_cast<std::size_t>(8 * MasterBus::kReleaseSeconds * kRate) * 2;
  for (std::size_t i = settled; i < quiet.size(); ++i) {
    ASSERT_EQ(heard[i], quiet[i] * MasterBus::kHeadroom) << "sample " << i;
  }
}

}  // namespace
}  // namespace engine
