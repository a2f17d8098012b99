#pragma once

#include <vector>

namespace engine {

/// Until a device is opened the game plays silent. When there is none, this logs one line and
/// returns false. The device is closed at shutdown.
bool OpenAudioDevice();

/// Opens a device that mixes into memory, for tests and tools.
bool OpenLoopbackAudioDevice();
/// The loopback device's next seconds, left and right interleaved.
std::vector<float> MixLoopback(float seconds);

}  // namespace engine
