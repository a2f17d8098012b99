#pragma once

#include "engine/scene/scene_loader.h"

namespace content {

/// A walled yard where a squad holds the north: its captain sends flankers and suppressors
/// against the waves that come from the south; a soldier may fire a charge under barrels that
/// set each other off, or shove a crate forward for cover. Reached only through `start_scene`.
engine::SceneDefinition SquadYardScene();

}  // namespace content
