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

/// Outlines a box collider, such as a trigger's, while the scene's markers are shown; in play it
/// shows nothing.
class ColliderGizmo : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider> boxCollider;  ///< Its node's.
  bool ShowSolid = false;  ///< Crosses each face as well, so that the box reads as a block.
  engine::Color color = engine::Color::Hex(0x3cd27a);

  void OnCreate() override { boxCollider = node().Get<engine::BoxCollider>(); }
  void OnLateFrame() override;
};

}  // namespace online
