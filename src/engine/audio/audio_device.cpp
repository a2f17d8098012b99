#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <mutex>
#include <optional>

#include "engine/audio/master_bus.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr int kLoopbackChannels = 2;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool isLoopback = false;
/// Held while the loopback device renders, which a sound output does from its own thread, and
/// while the device opens or closes.
std::mutex rendering;
std::optional<MasterBus> masterBus;

void CloseDevice() {
  const std::lock_guard lock(rendering);
  if (context) {
    Mixer::Instance().CloseOutput();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
  isLoopback = false;
}

/// The library's own limiter guards its own device; the loopback device's mix goes through the
/// master stage, which wants the sum as it is.
bool StartDevice(std::vector<ALCint> attributes, bool loopback) {
  attributes.insert(attributes.end(), {ALC_FREQUENCY, Sound::kSampleRate, ALC_OUTPUT_LIMITER_SOFT,
                                       loopback ? ALC_FALSE : ALC_TRUE, 0});
  ALCcontext* made = device ? alcCreateContext(device, attributes.data()) : nullptr;
  if (!made) {
    CloseDevice();
    LogWarning("No sound device could be opened; playing without sound.");
    return false;
  }
  alcMakeContextCurrent(made);
  Mixer::Instance().output.Open();
  {
    const std::lock_guard lock(rendering);  // From here on a sound output may render.
    context = made;
    isLoopback = loopback;
    if (loopback) masterBus.emplace(kLoopbackChannels, Sound::kSampleRate);
  }
  FrameLoop::AddWork(Stage::kShutdown, CloseDevice);
  return true;
}

}  // namespace

bool OpenAudioDevice() {
  CloseDevice();
  device = alcOpenDevice(nullptr);
  return StartDevice({}, false);
}

bool OpenLoopbackAudioDevice() {
  CloseDevice();
  device = alcLoopbackOpenDeviceSOFT(nullptr);
  return StartDevice(
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT}, true);
}

void MixLoopback(std::span<float> interleaved) {
  const std::lock_guard lock(rendering);
  const auto frames = static_cast<ALCsizei>(interleaved.size() / kLoopbackChannels);
  if (!isLoopback || !context || frames == 0) {
    std::ranges::fill(interleaved, 0.0f);
    return;
  }
  alcRenderSamplesSOFT(device, interleaved.data(), frames);
  masterBus->Process(interleaved.first(static_cast<std::size_t>(frames) * kLoopbackChannels));
}

std::vector<float> MixLoopback(float seconds) {
  const int frames = std::max(0, RoundToInt(seconds * Sound::kSampleRate));
  std::vector<float> samples(static_cast<std::size_t>(frames) * kLoopbackChannels);
  MixLoopback(samples);
  return samples;
}

}  // namespace engine
