#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/app/application.h"
#include "engine/render/shader_warmup.h"

namespace engine {

/// The whole of one process that warms up a scene (see kSceneWarmUpArgument): runs `application`
/// off the screen from `scene`, with a data folder of its own that holds a copy of `settings` (the
/// game's settings file), until a scene has stayed for a few frames, drawing its part of the
/// programs. Once done it notes `stamp` and the driver for its part. Returns the process's exit
/// status: 1, noting nothing, when no scene stayed, the note could not be written or it was told
/// to end first.
int WarmUpScene(const Application& application, std::string_view stamp, std::string_view scene,
                const std::filesystem::path& settings, int part, int parts);

/// For a program that runs `application`: where its arguments make it one of the warm-up
/// processes (of a scene, or of every kind of drawing), runs that and returns its exit status.
std::optional<int> RunAsWarmUp(int argc, char** argv, const Application& application);

}  // namespace engine
