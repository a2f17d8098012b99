#pragma once

#include "engine/physics/collider.h"

namespace online {

/// A trigger volume that lets a character climb: pushing forward goes up, back goes down.
class Ladder : public engine::Component {
 public:
  void OnTriggerStay(engine::Ref<engine::Collider> other) override;
};

}  // namespace online
