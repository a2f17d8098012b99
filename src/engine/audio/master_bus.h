#pragma once

#include <span>

namespace engine {

/// The last stage of the mix, between the summed voices and the speakers: a fixed headroom, then a
/// limiter that leaves quiet sound as it is and bends the peaks of a loud moment smoothly below
/// full scale, so that shots, blasts and calls together never clip.
class MasterBus {
 public:
  static constexpr float kHeadroom = 0.71f;  ///< About -3 dB on the sum.
  static constexpr float kKnee = 0.5f;       ///< Peaks below this pass untouched.
  static constexpr float kCeiling = 0.89f;   ///< About -1 dBFS, which no sample reaches.
  static constexpr float kReleaseSeconds = 0.25f;

  MasterBus(int channels, int sampleRate);

  /// In place, on frames of interleaved channels. The limiter's gain falls at once on a peak and
  /// comes back over the release time.
  void Process(std::span<float> samples);

 private:
  int channels_;
  float release_;
  float gain_ = 1;
};

}  // namespace engine
