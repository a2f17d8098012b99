/*
 * Makes a sound's samples afresh at each request and keeps none of them.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At least one sample long, since the mixer divides by the length.
Sound::Sound(std::string name, float seconds, std::function<void(std::vector<float>&)> make,
             int channels)
    : name_(std::move(name)),
      seconds_(std::max(seconds, 1.0f / kSampleRate)),
      make_(std::move(make)),
      channels_(std::clamp(channels, 1, 2)) {}

std::vector<float> Sound::MakeSamples() const {
  // Half a second in stereo is 22050 * 2 = 44100 floats.
  std::vector<float> samples(std::lround(static_cast<double>(seconds_) * kSampleRate) * channels_);
  if (make_) make_(samples);
  return samples;
}

}  // namespace engine
