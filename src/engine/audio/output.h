#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/math.h"

namespace engine {

/// How a voice reaches the ears in this frame.
struct Hearing {
  float gain = 0;
  float pitch = 1;
  float treble = 1;  ///< The share of the high frequencies that is left.
  Vec3 direction;    ///< In the listener's axes; zero inside the head.
  bool loop = false;
};

/// The open device's channels, each of which sounds one voice. For the audio library's own use.
class Output {
 public:
  static constexpr int kChannelCount = 32;
  static constexpr int kNoChannel = -1;

  /// Both need the device's context to be current.
  void Open();
  void Close();
  bool IsOpen() const { return open_; }

  /// Takes a channel and starts the sound `time` seconds in; `kNoChannel` when all are taken.
  int Start(const SoundPtr& sound, float time, const Hearing& hearing);
  void Adjust(int channel, const Hearing& hearing);
  /// Silences the channel and frees it.
  void Cut(int channel);
  /// Frees the channel but lets it finish, since the device runs a little behind the frames.
  void Release(int channel) { channels_[channel].taken = false; }

 private:
  struct Channel {
    unsigned source = 0;
    bool taken = false;
    SoundPtr sound;  ///< Keeps its buffer from being dropped while it is attached.
  };
  struct Buffer {
    SoundPtr sound;
    unsigned name = 0;
  };

  int FreeChannel() const;
  unsigned BufferFor(const SoundPtr& sound);
  void DropUnusedBuffers();

  std::array<Channel, kChannelCount> channels_;
  std::unordered_map<const Sound*, Buffer> buffers_;
  unsigned lowPass_ = 0;
  bool open_ = false;
};

}  // namespace engine
