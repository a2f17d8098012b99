#pragma once

#include "offline/ostrel/object_pool.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// The mission's one object pool: bullets, flashes, hit effects, grenades and explosions, for the
/// player and for the soldiers, who find it as their own pool. Copies are made on demand up to
/// each entry's maximum, then handed out again once switched off; none is destroyed while the
/// mission runs.
class Poolmanager : public ostrel::ObjectPool {
 public:
  static inline Ref<Poolmanager> Obj;

  /// The entries by index; every scene pool has all 21.
  static constexpr int kEntryCount = 21;
  enum Index : int {
    kRifle = 0,
    kShotgun = 1,
    kSmg = 2,
    kSniper = 3,
    kDualbullet1 = 4,
    kDualbullet2 = 5,
    kLaserbullet = 6,
    kSixbulletset = 7,
    kMachinebullet = 8,
    kGranade1 = 9,
    kGranade2 = 10,
    kMissile2 = 11,
    kMuzzleFlash = 12,   ///< A soldier's flash; an ordinary bullet's miss.
    kHitBoxHit = 13,     ///< A bullet on a hit box; a homing bullet's detonation.
    kRobotHit = 14,      ///< A bullet on a robot, layer 21.
    kGrenadeBlast = 15,  ///< The player's and the soldiers' grenades.
    kUnused16 = 16,
    kUnused17 = 17,
    kPlayerGrenade = 18,  ///< The player's thrown grenade; a missile's miss.
    kEightbullet = 19,
    kRocketBlast = 20,  ///< The drone's bullet; the launcher rocket's explosion.
  };

  /// One entry: its template, how many copies it may make, and those made, oldest first.
  using TypeofBullets = Entry;

  /// A new copy while the entry has fewer than its maximum, then the first one switched off, or
  /// none when all are in use or the index is not in the pool.
  Ref<Node> GetPoolobject(int indexvalue) override;

  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace offline::battle
