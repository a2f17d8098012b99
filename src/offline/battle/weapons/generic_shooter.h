#pragma once

#include "engine/animation/clip_player.h"
#include "offline/battle/weapons/shooter.h"

namespace offline::battle {

/// A gun that plays plain clips: its fire rate is the length of its fire clip, and an interrupted
/// reload goes on from where its clip had got to.
class genericShooter : public Shooter {
 public:
  static inline Ref<genericShooter> myScript;

  Ref<engine::ClipPlayer> clips;  ///< Plays the three clips below, by name.
  std::string fireAnim, reloadAnim, readyAnim;
  float fireAnimSpeed = 1.1f;

  // The bullet camera's hooks.
  List<Ref<Node>> CameraPosition;
  bool isBulletMoving = false;
  bool isRightplace = false;
  Ref<Node> obj_BullettoFollow;
  void CreateBullet(Vec3 target);
  void SetToMoveCamera();
  void OnShootDone();

  void fire() override;
  void reload() override;
  void onstart() override;

  void OnCreate() override { myScript = this; }
  void OnEnable() override;
  void OnFrame() override;

 private:
  void ShowMeshes(bool shown) override;
  void StopAnimation() override;
  bool MayReload() const override { return !isBulletMoving; }

  float frame = 0;  ///< How far the reload clip had got, 0 to 1.
};

}  // namespace offline::battle
