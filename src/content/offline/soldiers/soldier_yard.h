#pragma once

#include "engine/scene/scene_loader.h"

namespace content {

/// "SoldierYard": two small teams of AI soldiers in a walled yard with props, cover and low walls
/// to vault or leap, watched from above; Tab follows one soldier after another and Space goes back
/// to the whole yard. Reached only by `start_scene`.
engine::SceneDefinition SoldierYardScene();

}  // namespace content
