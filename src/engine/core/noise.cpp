/*
 * Wraps seeded Perlin noise and sums it in octaves.
 */
#include "engine/core/noise.h"

#include <stb_perlin.h>

namespace engine {

float Noise(Vec3 point, int seed) {
  return stb_perlin_noise3_seed(point.x, point.y, point.z, 0, 0, 0, seed);
}

float FractalNoise(Vec2 point, int octaves, int seed) {
  float sum = 0;
  float weights = 0;
  float weight = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    // Dividing by the halving weight doubles the frequency: the third octave samples at `point` *
    // 4 with weight 0.25.
    sum += Noise(point / weight, seed + octave) * weight;
    weights += weight;
    weight /= 2;
  }
  // Three octaves divide by 1.75. No octaves give 0.
  return weights > 0 ? sum / weights : 0;
}

}  // namespace engine
