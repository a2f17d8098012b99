#pragma once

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
};

}  // namespace engine
