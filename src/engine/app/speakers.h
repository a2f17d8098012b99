#pragma once

namespace engine {

/// Plays the loopback device's mix, master stage and all, through the platform's sound output,
/// which pulls it from a thread of its own. False, with the output closed, when either cannot be
/// opened. The output is closed at shutdown.
bool OpenSpeakers();

}  // namespace engine
