#pragma once

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "offline/battle/weapons/damageable.h"
#include "offline/battle/weapons/raycastfire.h"
#include "support/frames.h"

namespace offline::battle {

/// A soldier's body part as the player's weapons see it: it keeps what reached it.
class FakeHitBox : public Damageable {
 public:
  float health = 100;
  float taken = 0;
  int hits = 0;
  bool lastByPlayer = false;
  bool lastShotByPlayer = false;
  Vec3 killCamAimAtHit;  ///< Where the kill-cam meant to fly when the damage came.

  void ApplyDamage(float damage, float, Vec3, bool ShotbyMainplayer,
                   bool Damagecausedbymainplayer) override {
    taken += damage;
    health -= damage;
    ++hits;
    lastShotByPlayer = ShotbyMainplayer;
    lastByPlayer = Damagecausedbymainplayer;
    killCamAimAtHit = raycastfire::Finalcharacterpos;
  }
  bool IsAlive() const override { return health > 0; }
};

/// A soldier's root: a box collider with a fake hit box, tagged and named as asked.
inline Ref<FakeHitBox> AddSoldierPart(Vec3 at, std::string name = "Spine",
                                      std::string tag = "HitBox", Vec3 size = engine::kOne) {
  const Ref<Node> root = engine::CreateNode("Soldier", at);
  const Ref<Node> part = root->AddChild(std::move(name));
  part->SetTag(std::move(tag));
  part->Add<engine::BoxCollider>(size);
  return part->Add<FakeHitBox>();
}

/// Runs the engine on a fresh scene, at time scale 1.
class BattleTest : public testing::Test {
 protected:
  void SetUp() override { engine::Time::SetScale(1); }
  void TearDown() override { engine::Time::SetScale(1); }
};

}  // namespace offline::battle
