#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "online/framework/damage/damage_base.h"

namespace online {

/// A blast: when it starts it pushes and hurts everything within its radius along each line of
/// sight from its centre, in its owner's name, then is gone after a while. Each peer makes its own,
/// and only the server's hurts.
class Explosion : public DamageBase {
 public:
  static constexpr float kLineMargin = 0.2f;  ///< Metres past each thing a line of sight reaches.
  static constexpr float kLift = 3;           ///< Upward modifier of the push.

  bool IgnoreTeam = false;  ///< Spares the owner's team mates.
  float Duration = 3;       ///< Seconds it stays.
  float Force = 100;
  float Radius = 30;  ///< Metres.
  std::uint8_t Damage = 100;
  engine::List<std::string> BlockerTag{"Scene"};

  void OnStart() override;
};

}  // namespace online
