#pragma once

#include <cstdint>

#include "engine/net/net_behaviour.h"

namespace online {

/// Who a damaging object, such as a projectile or an explosion, belongs to.
class DamageBase : public engine::NetBehaviour {
 public:
  engine::Synced<int> OwnerID = 0;
  engine::Synced<std::uint8_t> OwnerTeam = 0;

  void Declare(engine::NetSchema& schema) const override {
    schema.Variable(&DamageBase::OwnerID);
    schema.Variable(&DamageBase::OwnerTeam);
  }
};

}  // namespace online
