#pragma once

#include "engine/animation/animator.h"
#include "offline/battle/weapons/shooter.h"

namespace offline::battle {

class weaponSway;

/// A gun that drives its animator through the integer "AnimCount" (0 idle, 1 shot, 2 reload,
/// 3 magazine in), with a fixed shot delay and fixed reload times: rifles, machine guns and the
/// launcher.
class GenericShooter_Assault : public Shooter {
 public:
  static inline Ref<GenericShooter_Assault> myScript;

  Ref<engine::Animator> animator;
  float reloadcliptimeval = 0.75f;  ///< Seconds from the reload's start to the magazine going in.
  float reloadtimevalue = 1.35f;    ///< Seconds for which the gun cannot fire or aim.
  float Shootdelay = 0.1f;          ///< Seconds between shots at the least.
  bool IsLauncher = false;
  bool IsMachinegun = false;

  void MakeReady() { Is_ReadyToFire = true; }
  void AnimExit();
  void ReloadClip();
  void Stopkickback();
  void CheckZoom();
  void Checkweaponrootanimtype() override;

  void fire() override;
  void reload() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void ShowMeshes(bool shown) override;
  void StopAnimation() override;
  void SetAnimCount(int value);

  bool Is_ReadyToFire = true;
  Ref<weaponSway> swayer;
  int animCount_ = 0;
};

}  // namespace offline::battle
