#pragma once

#include "engine/scene/scene_loader.h"

namespace content {

/// The first scene: the services and their pop-ups, which outlive it. It shows only the loading
/// overlay, and opens the scene at position 1.
engine::SceneDefinition BootScene();

/// For a scene that is started by itself: the services, as though the boot scene had opened it.
void EnsureServices();

/// Before the first scene: the phone's own screens in the game's look, and what the local game
/// services know of the achievements.
void SetUpPhone();

}  // namespace content
