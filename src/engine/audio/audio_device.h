#pragma once

#include <span>
#include <vector>

namespace engine {

/// Until a device is opened the game plays silent. When there is none, this logs one line and
/// returns false. The device is closed at shutdown. It is the library's own, which mixes without
/// the master stage; `OpenLoopbackAudioDevice` with a platform output that pulls the mix is
/// preferred.
bool OpenAudioDevice();

/// Opens a device that mixes into memory, through the master stage, when asked: for the
/// platform's sound output, tests and tools.
bool OpenLoopbackAudioDevice();
/// The loopback device's next frames, left and right interleaved; silence without it. Any thread
/// may ask, as a sound output's own does.
void MixLoopback(std::span<float> interleaved);
/// The same for the next seconds.
std::vector<float> MixLoopback(float seconds);

}  // namespace engine
