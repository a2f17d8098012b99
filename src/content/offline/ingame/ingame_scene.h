#pragma once

#include "engine/scene/scene_loader.h"

namespace content {

/// "Ingame1": every offline mission, from the helicopter ride to the end panel.
engine::SceneDefinition IngameScene();

}  // namespace content
