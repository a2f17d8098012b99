#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// On each explosion: hurts the player within 11 m and every soldier whose "NeckHead" is within
/// 10 m, 0.01 s after it is switched on.
class Checkexplosion : public engine::Component {
 public:
  static constexpr float kPlayerReach = 11;   ///< Metres.
  static constexpr float kSoldierReach = 10;  ///< Metres.
  static constexpr float kDamage = 30;

  float dist = 0;
  bool CheckDamamagebyplayer = false;  ///< This blast's kills are the player's.

  void CheckPlayer();

  void OnEnable() override;
};

/// Hurts the player within `Checkexplosion::kPlayerReach` and shakes the camera, unless the
/// kill-cam runs. Returns the distance.
float HurtPlayerByBlast(Vec3 centre, float damage);
/// Every living soldier whose "NeckHead" collider lies within `reach`; each soldier counts once.
/// `note` is written to the log for each soldier hurt.
void HurtSoldiersByBlast(Vec3 centre, float reach, float damage, float force, Vec3 direction,
                         bool byPlayer, std::string_view note = {});

}  // namespace offline::battle
