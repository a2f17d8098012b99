#pragma once

#include "content/art/land/land_description.h"
#include "engine/core/height_field.h"

namespace art {

struct PlacedProp {
  const Prop* prop = nullptr;
  Vec3 position;
  Quat rotation;

  Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
};

/// What has been generated of a land. Positions are in the world unless they say otherwise.
struct LandPlan {
  LandDescription description;
  List<Road> roads;  ///< With their corners rounded, in steps of a few metres.

  std::shared_ptr<engine::HeightField> ground;  ///< From the lowest corner of the area.
  List<PlacedProp> props;
  List<engine::TreeInstance> plants;  ///< From the lowest corner of the area, too.

  List<CoverSpot> cover;  ///< Those with room to stand.
  List<Crossing> crossings;
  List<Vec3> lootSpots;
  List<Vec3> spareSpots;

  engine::TexturePtr groundMap;
  engine::MeshPtr trunksAndRocks;  ///< For collision only.
  engine::MeshPtr water;           ///< None on a dry land.
  /// The land beyond the area, in wedges round it that are left out when behind the camera;
  /// none around an island.
  List<engine::MeshPtr> scenery;
  List<engine::MeshPtr> paving;  ///< Roads and yards as seen from nearby, in pieces.

  Vec3 Corner() const { return AtHeight(description.area.Min()); }
  float HeightAt(Vec2 point) const {
    return ground->HeightAt(point.x - description.area.x, point.y - description.area.y);
  }
  Vec3 NormalAt(Vec2 point) const {
    return ground->NormalAt(point.x - description.area.x, point.y - description.area.y);
  }
  Vec3 OnGround(Vec2 point) const { return AtHeight(point, HeightAt(point)); }
};

}  // namespace art
