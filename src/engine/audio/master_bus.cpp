#include "engine/audio/master_bus.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A limiter gain this near 1 is taken as 1, a hundredth of a decibel away.
constexpr float kWhole = 0.999f;

/// Where a peak of that height is brought: itself below the knee, and above it a curve that rises
/// ever more slowly toward the ceiling.
float Limited(float peak) {
  if (peak <= MasterBus::kKnee) return peak;
  constexpr float kRoom = MasterBus::kCeiling - MasterBus::kKnee;
  const float over = (peak - MasterBus::kKnee) / kRoom;
  return MasterBus::kKnee + kRoom * over / std::sqrt(1 + over * over);
}

}  // namespace

MasterBus::MasterBus(int channels, int sampleRate)
    : channels_(std::max(channels, 1)),
      release_(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {
}

void MasterBus::Process(std::span<float> samples) {
  for (std::size_t frame = 0; frame + channels_ <= samples.size(); frame += channels_) {
    const std::span<float> sides = samples.subspan(frame, channels_);
    float peak = 0;
    for (float& sample : sides) {
      sample *= kHeadroom;
      peak = std::max(peak, std::abs(sample));
    }
    // Never above what this frame needs, so no sample passes the ceiling.
    const float wanted = peak > kKnee ? Limited(peak) / peak : 1;
    gain_ = wanted < gain_ ? wanted : gain_ + (wanted - gain_) * release_;
    if (wanted == 1 && gain_ > kWhole) gain_ = 1;  // Untouched again, rather than ever nearer.
    for (float& sample : sides) sample *= gain_;
  }
}

}  // namespace engine
