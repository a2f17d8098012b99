#pragma once

#include "engine/scene/scene_loader.h"

namespace content {

/// "SoldierYard": two small teams of AI soldiers in a walled yard with props, cover and low walls
/// to vault, watched from above. Reached only by `start_scene`.
engine::SceneDefinition SoldierYardScene();

}  // namespace content
