#pragma once

#include "engine/render/running_list.h"
#include "engine/scene/component.h"

namespace engine {

/// A sun or a spot shines along its node's forward direction. One sun counts, and casts shadows.
class Light : public Component {
 public:
  enum class Kind { kSun, kPoint, kSpot };

  explicit Light(Kind kind = Kind::kPoint) : kind(kind) {}

  Kind kind;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;      ///< Metres.
  float spotAngle = 45;  ///< Degrees across the cone.

  void OnEnable() override { entry_.Enter(*this); }
  void OnDisable() override { entry_.Leave(); }

 private:
  RunningList<Light>::Entry entry_;
};

}  // namespace engine
