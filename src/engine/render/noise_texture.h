#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A seamless tile from which shaders take their patterns: clouds in red, the slopes of ripples in
/// green and blue, and the grain of the ground in alpha. It is only read at its full size.
const TexturePtr& NoiseTexture();

}  // namespace engine
