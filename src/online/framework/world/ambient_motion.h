#pragma once

#include "engine/render/light.h"

namespace online {

/// Drifts clouds across the sky.
class CloudsControl : public engine::Component {
 public:
  float cloudsMoveSpeed_x = 0;  ///< Metres a second.
  float cloudsMoveSpeed_z = 0;

  void OnFrame() override;
};

/// Turns the sun, or anything else, steadily.
class SunControl : public engine::Component {
 public:
  float sunRotationSpeed_x = 0;  ///< Degrees a second.
  float sunRotationSpeed_y = 0;

  void OnFrame() override;
};

/// Makes a light flicker like a fire's.
class FireLightControl : public engine::Component {
 public:
  static constexpr int kSeeds = 65000;

  engine::Ref<engine::Light> fireLight;  ///< Its node's light when not set.
  float minIntensity = 1.5f;
  float maxIntensity = 2.5f;
  float randomValue = 0;  ///< Where its flicker starts in the noise.

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace online
