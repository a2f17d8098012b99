#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr int kLoopbackChannels = 2;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool isLoopback = false;

void CloseDevice() {
  if (context) {
    Mixer::Instance().CloseOutput();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
  isLoopback = false;
}

bool StartDevice(std::vector<ALCint> attributes) {
  attributes.insert(attributes.end(),
                    {ALC_FREQUENCY, Sound::kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  if (device) context = alcCreateContext(device, attributes.data());
  if (!context) {
    CloseDevice();
    LogWarning("No sound device could be opened; playing without sound.");
    return false;
  }
  alcMakeContextCurrent(context);
  Mixer::Instance().output.Open();
  FrameLoop::AddWork(Stage::kShutdown, CloseDevice);
  return true;
}

}  // namespace

bool OpenAudioDevice() {
  CloseDevice();
  device = alcOpenDevice(nullptr);
  return StartDevice({});
}

bool OpenLoopbackAudioDevice() {
  CloseDevice();
  device = alcLoopbackOpenDeviceSOFT(nullptr);
  isLoopback = true;
  return StartDevice(
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::vector<float> MixLoopback(float seconds) {
  const int frames = std::max(0, RoundToInt(seconds * Sound::kSampleRate));
  std::vector<float> samples(static_cast<std::size_t>(frames) * kLoopbackChannels);
  if (isLoopback && frames > 0) alcRenderSamplesSOFT(device, samples.data(), frames);
  return samples;
}

}  // namespace engine
