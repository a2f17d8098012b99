/*
 * Keeps a fixed pool of OpenAL sources and lends them out by index. Start attaches a sound's
 * buffer, made on first use and then shared, and Adjust brings gain, pitch, filter and direction
 * up to date while it plays. Open comes before any of these, and Close returns the object to its
 * initial state.
 */
#include "engine/audio/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace engine {

void Output::Open() {
  alDistanceModel(AL_NONE);  // The mixer needs the gains itself, to choose the voices.
  for (Channel& channel : channels_) {
    alGenSources(1, &channel.source);
    // Positions are offsets from the listener, which is how a Hearing gives its direction.
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  alGenFilters(1, &lowPass_);
  alFilteri(lowPass_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  open_ = true;
}

void Output::Close() {
  // Sources go first, since OpenAL refuses to delete a buffer that is still attached to one.
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
  alDeleteFilters(1, &lowPass_);
  *this = {};
}

int Output::Start(const SoundPtr& sound, float time, const Hearing& hearing) {
  const int index = FreeChannel();
  if (index == kNoChannel) return index;
  // Fetched while the channel still holds its old sound, so the cleanup inside cannot drop the
  // buffer still attached here.
  const unsigned buffer = BufferFor(sound);
  Channel& channel = channels_[index];
  // A released channel may still be playing, and OpenAL does not let a playing source change its
  // buffer.
  alSourceStop(channel.source);
  alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
  channel.sound = sound;
  channel.taken = true;
  Adjust(index, hearing);
  alSourcef(channel.source, AL_SEC_OFFSET, time);
  alSourcePlay(channel.source);
  return index;
}

void Output::Adjust(int channel, const Hearing& hearing) {
  const unsigned source = channels_[channel].source;
  alSourcef(source, AL_GAIN, hearing.gain);
  alSourcef(source, AL_PITCH, hearing.pitch);
  alSourcei(source, AL_LOOPING, hearing.loop);
  // OpenAL is right-handed: its listener looks along -Z.
  alSource3f(source, AL_POSITION, hearing.direction.x, hearing.direction.y, -hearing.direction.z);
  alFilterf(lowPass_, AL_LOWPASS_GAINHF, hearing.treble);
  // Attaching copies the filter's settings, so one filter serves all channels but must be attached
  // again after each change.
  alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(lowPass_));
}

void Output::Cut(int channel) {
  alSourceStop(channels_[channel].source);
  Release(channel);
}

int Output::FreeChannel() const {
  int stillRinging = kNoChannel;
  for (int index = 0; index < kChannelCount; ++index) {
    if (channels_[index].taken) continue;
    ALint state = 0;
    alGetSourcei(channels_[index].source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) return index;
    // Chosen only when no free channel is quiet; its tail is then cut short by the new sound.
    stillRinging = index;
  }
  return stillRinging;
}

unsigned Output::BufferFor(const SoundPtr& sound) {
  if (const auto found = buffers_.find(sound.get()); found != buffers_.end()) {
    return found->second.name;
  }
  DropUnusedBuffers();
  const std::vector<float> samples = sound->MakeSamples();
  unsigned name = 0;
  alGenBuffers(1, &name);
  alBufferData(name, sound->Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
               samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
               Sound::kSampleRate);
  // The entry shares ownership of the sound, so the address used as key cannot pass to another
  // sound while it is here.
  buffers_[sound.get()] = {sound, name};
  return name;
}

void Output::DropUnusedBuffers() {
  std::erase_if(buffers_, [](const auto& entry) {
    // A count of one means that only this table still holds the sound, neither a voice nor a
    // channel.
    if (entry.second.sound.use_count() > 1) return false;
    alDeleteBuffers(1, &entry.second.name);
    return true;
  });
}

}  // namespace engine
