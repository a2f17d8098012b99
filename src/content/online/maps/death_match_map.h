#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_loader.h"

/// The death-match map, where two teams fight over a sunken ruin and come back after each death.
namespace content {

inline constexpr std::string_view kThePitScene = "ThePit";

/// A hollow among hills with a ruined hamlet in its floor and a camp at each end, one for each
/// team.
engine::SceneDefinition ThePitScene();

/// The Pit from above, as the match's maps show it; drawn when the map is loaded.
engine::TexturePtr ThePitMinimap();

}  // namespace content
