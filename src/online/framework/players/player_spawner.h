#pragma once

#include "engine/scene/component.h"

namespace online {

/// A spawn point of a map; its x and z scale spread the points it gives.
class PlayerSpawner : public engine::Component {
 public:
  engine::Vec3 Offset{0, 1, 0};

  engine::Vec3 SpawnPoint() const;
  /// Straight down onto whatever is below, plus `Offset`.
  engine::Vec3 DetectGround(engine::Vec3 position) const;
};

}  // namespace online
