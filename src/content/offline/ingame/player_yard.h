#pragma once

#include "engine/scene/scene_loader.h"

namespace content {

/// "PlayerYard": a practice range where the player stands on the ground from the start, with the
/// mission's HUD, boards that fall when shot and crates to mark; for trying the guns.
engine::SceneDefinition PlayerYardScene();

}  // namespace content
