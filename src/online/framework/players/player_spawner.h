#pragma once

#include "engine/scene/component.h"

namespace online {

/// A spawn point of a map; its x and z scale spread the points it gives.
class PlayerSpawner : public engine::Component {
 public:
  /// Metres between the middles of two characters, within which one would stand in the other.
  static constexpr float kPersonalSpace = 1;

  engine::Vec3 Offset{0, 1, 0};

  engine::Vec3 SpawnPoint() const;
  /// Straight down onto whatever is below, plus `Offset`.
  engine::Vec3 DetectGround(engine::Vec3 position) const;

  /// Whether no living character but `arriving` stands at the point.
  static bool IsClear(engine::Vec3 point, const engine::Node* arriving);
  /// Where a newcomer stands clear of the others: this point itself when it is free, else the
  /// nearest free one of its area, then of a ring round it; this point when none is free.
  engine::Vec3 ClearPoint(const engine::Node* arriving) const;
};

}  // namespace online
