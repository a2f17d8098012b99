#pragma once

#include <string_view>

#include "engine/app/application.h"
#include "engine/render/shader_warmup.h"

namespace engine {

/// The whole of one process that warms up a scene (see kSceneWarmUpArgument): runs `application`
/// off the screen from `scene`, with a data folder of its own that holds a copy of the player's
/// settings, until a scene has stayed for a few frames, drawing its part of the programs. Once
/// done it notes `stamp` and the driver for its part. Returns the process's exit status: 1,
/// noting nothing, when no scene stayed or the note could not be written.
int WarmUpScene(const Application& application, std::string_view stamp, std::string_view scene,
                int part, int parts);

}  // namespace engine
