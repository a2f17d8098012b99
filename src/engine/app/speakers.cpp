#include "engine/app/speakers.h"

#include <SDL.h>

#include <span>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
/// Frames in each request of the output: about 23 ms, so that a sound asked for is heard a frame or
/// two later.
constexpr Uint16 kRequestFrames = 1024;

SDL_AudioDeviceID speakers = 0;

void Pull(void*, Uint8* stream, int bytes) {
  MixLoopback(
      std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

void CloseSpeakers() {
  if (speakers != 0) SDL_CloseAudioDevice(std::exchange(speakers, 0));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

bool OpenSpeakers() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (!OpenLoopbackAudioDevice()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = Sound::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = kRequestFrames;
  wanted.callback = Pull;
  // What the output takes is converted from this by SDL.
  speakers = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (speakers == 0) {
    Log("The sound output could not be opened: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Registered after the device's own closing, but the mix renders silence once that is closed.
  FrameLoop::AddWork(Stage::kShutdown, CloseSpeakers);
  SDL_PauseAudioDevice(speakers, 0);
  return true;
}

}  // namespace engine
