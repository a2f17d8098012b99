#pragma once

#include "offline/battle/weapons/damageable.h"

namespace offline::battle {

/// A board on a practice range: shots and blasts wear it down, it tips over backwards when it has
/// nothing left, and it stands up again a while later.
class PracticeTarget : public Damageable {
 public:
  float health = 100;
  float standUpAfter = 3;  ///< Seconds lying down.
  float tipSpeed = 360;    ///< Degrees a second.
  Ref<Node> board;         ///< What tips over, about its own x axis.

  bool IsDown() const { return health_ <= 0; }

  void ApplyDamage(float damage, float force, Vec3 direction, bool ShotbyMainplayer,
                   bool Damagecausedbymainplayer) override;
  bool IsAlive() const override { return health_ > 0; }

  void OnStart() override;
  void OnFrame() override;

 private:
  void StandUp();

  float health_ = 100;
};

}  // namespace offline::battle
