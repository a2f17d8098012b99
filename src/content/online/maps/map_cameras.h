#pragma once

#include "engine/core/vocabulary.h"
#include "engine/render/texture.h"

namespace content {
using namespace engine::vocabulary;

/// A map's two cameras of its own: an overview from `at` towards `towards`, which shows the field
/// until this player's character stands, beneath every other camera; and the spectator's, which
/// watches this player's body after a death, over the character's own cameras.
void AddMapCameras(Vec3 at, Vec3 towards);

/// Draws the square of land `halfSize` metres each way around `middle` from straight above, once,
/// into `picture`, which the HUD's maps show.
void AddMinimapCamera(Vec3 middle, float halfSize, engine::TexturePtr picture);

}  // namespace content
