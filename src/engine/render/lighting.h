#pragma once

#include <optional>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/view.h"

namespace engine {

class Light;

/// A point or spot light.
struct Lamp {
  Vec3 position;
  float range;
  Vec3 energy;
  Vec3 direction;
  float coneCosine;  ///< Below -1 for a point light.

  bool Reaches(const Bounds& box) const {
    return SqrDistance(box.ClosestPoint(position), position) < range * range;
  }
};

/// All the light in one view. Energies add up; what is seen is their square root.
struct Lighting {
  Environment environment;
  Quat sunRotation = Euler(50, 0, 0);
  Vec3 sunEnergy;
  std::vector<Lamp> lamps;
  std::optional<ShadowVolume> shadows;

  /// The brightest sun counts.
  void Add(const Light& light);
  /// Keeps the few lamps that matter most to the view, the most important first.
  void ChooseLamps(const View& view);
};

Vec3 EnergyOf(Color color);

/// Gives the shaders what "view.glsl" declares, with the shadows of `shadows`.
void UploadViewBlock(const View& view, const Lighting& lighting,
                     const std::optional<ShadowVolume>& shadows);

}  // namespace engine
