#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// The player's ray gun, on the look camera: each "fire" casts `projectilecount` rays straight
/// ahead and decides from tag, layer and name whether a soldier, a sky-diver or scenery was hit.
class raycastfire : public engine::Component {
 public:
  static inline Ref<raycastfire> _instance;
  /// On at every shot, off 1.5 s after the last one.
  static inline bool IsShooting = false;
  /// Root position of the soldier last hit, for the kill-cam.
  static inline Vec3 Finalcharacterpos;

  int projectilecount = 1;
  int Damagevalue = 10;  ///< Becomes the player's gun damage at start.
  bool CheckIsLauncher = false;
  Ref<Node> impactnormal, impactnormalparticle, BloodPart2;
  float range = 1000;  ///< Metres.

  void fire();
  void firebullet();
  void BulletFired(Vec3 point);
  /// Counts body-part hits by the hit object's tag and name.
  bool ShowBulletFire(const engine::RayHit& hit);

  int mi_HeadShots = 0, mi_BrainShots = 0, mi_HeartShots = 0, mi_LungShots = 0;
  std::optional<engine::RayHit> hit;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void ListMessages(engine::MessageTable& table) const override;

 private:
  Ref<Node> Poolimpactobjs();
  Ref<Node> Poolimpactparticles();
  void MakeBlood(const engine::RayHit& hit);
  void RecordSoldierHit(Ref<Node> struck);
  void CountHeadShot(Ref<Node> struck);

  List<Ref<Node>> Allbulletshots, Allbulletimpactparticle;
  float timeval = 0, Maxtimeval = 0;
};

/// A second ray gun that answers "fire" with a spread ray and leaves only a mark.
class RayCastFire_Assault : public engine::Component {
 public:
  static inline Ref<RayCastFire_Assault> myScript;

  int projectilecount = 1;
  float inaccuracy = 0.1f;
  Ref<Node> impactnormal;
  std::optional<engine::RayHit> hit;

  void fire();
  void firebullet();
  void BulletFired(Vec3) {}

  void OnCreate() override;
  void OnDestroy() override;
  void ListMessages(engine::MessageTable& table) const override;
};

}  // namespace offline::battle
