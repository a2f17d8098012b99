#pragma once

#include "engine/physics/collider.h"

namespace online {

/// A door that swings open the first time a player walks into its trigger.
class SingleDoor : public engine::Component {
 public:
  bool canOpen = true;
  float targetAngle = 90;  ///< Degrees about the hinge when open.
  float duration = 1;      ///< Seconds to open.
  engine::Ref<engine::Node> door;

  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

/// Two leaves that swing apart the first time a player walks into their trigger.
class DoubleDoor : public engine::Component {
 public:
  bool canOpen = true;
  float targetAngle = 90;  ///< Degrees; the left leaf turns the other way.
  float duration = 1;
  engine::Ref<engine::Node> doorLeft;
  engine::Ref<engine::Node> doorRight;

  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

}  // namespace online
