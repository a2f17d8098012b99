#pragma once

#include "engine/core/math.h"

namespace engine {

/// Smooth noise in about -1..1, with features one unit apart.
float Noise(Vec3 point, int seed = 0);
inline float Noise(Vec2 point, int seed = 0) { return Noise(Vec3(point, 0.37f), seed); }

/// Layers of noise, each twice as fine and half as strong as the last; in about -1..1.
float FractalNoise(Vec2 point, int octaves, int seed = 0);

}  // namespace engine
