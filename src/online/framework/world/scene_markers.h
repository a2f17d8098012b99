#pragma once

#include "engine/physics/collider.h"

namespace online {

/// Marks the map's lower corner, from which the minimaps measure.
class OriginOfScene : public engine::Component {
 public:
  float radius = 0.2f;  ///< Metres, of the marker as drawn for editing.
};

/// Marks the map's upper corner.
class MaxOfScene : public engine::Component {
 public:
  float radius = 0.2f;
};

/// Marks a box collider for scene editing; it does nothing in play.
class ColliderGizmo : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider> boxCollider;  ///< Its node's.
  bool ShowSolid = false;

  void OnCreate() override { boxCollider = node().Get<engine::BoxCollider>(); }
};

}  // namespace online
