#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A piece of sound whose samples are made when they are first played, so that a scene can name
/// many sounds cheaply and a server never makes any.
class Sound {
 public:
  static constexpr int kSampleRate = 44100;

  /// `make` fills the zeroed samples, in -1..1, with the channels interleaved. Only a sound of one
  /// channel has a place in the world.
  Sound(std::string name, float seconds, std::function<void(std::vector<float>&)> make,
        int channels = 1);

  const std::string& Name() const { return name_; }
  float Length() const { return seconds_; }  ///< Seconds.
  int Channels() const { return channels_; }
  std::vector<float> MakeSamples() const;

 private:
  std::string name_;
  float seconds_;
  std::function<void(std::vector<float>&)> make_;
  int channels_;
};

using SoundPtr = std::shared_ptr<const Sound>;

}  // namespace engine
