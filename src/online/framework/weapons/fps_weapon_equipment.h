#pragma once

#include <cstdint>

#include "engine/audio/sound.h"
#include "engine/core/list.h"
#include "online/framework/weapons/fps_item_equipment.h"

namespace online {

/// A gun or a blade in first person: fires at its rate while the trigger is held, kicks, loads
/// from the ammunition in the inventory and aims down its sights. A shot is cast by the
/// character's rays on every peer, with this weapon's values and one seed.
class FPSWeaponEquipment : public FPSItemEquipment {
 public:
  static constexpr float kMuzzleLife = 2;      ///< Seconds.
  static constexpr float kAimReach = 1000;     ///< Metres to the aimed point over open sky.
  static constexpr float kTracerLead = 5;      ///< Metres ahead of the pointer a tracer starts.
  static constexpr float kPanicPerShot = 5;    ///< Recent fire added by each shot.
  static constexpr float kPanicDecay = 5;      ///< Share of itself lost a second.
  static constexpr float kPanicFloor = 0.01f;  ///< Below this it is none.

  float timeTemp = 0;              ///< When it last fired.
  engine::Ref<ItemData> ItemUsed;  ///< The ammunition it loads from the inventory, or none.
  bool InfinityAmmo = false;
  int ClipSize = 30;              ///< Rounds put in by one reload.
  std::uint8_t BulletNum = 1;     ///< Pellets a shot; 0 is one.
  int Ammo = 30;                  ///< In the magazine.
  int AmmoMax = 30;               ///< What the magazine holds.
  int AmmoHave = 0;               ///< Ammunition carried.
  float AnimationSpeed = 1;       ///< Of the animator while shooting.
  bool OnAnimationEvent = false;  ///< The shot waits for the clip's "OnAction".
  int UsingType = 0;              ///< How the body holds it.
  bool HoldFire = true;           ///< Fires again while the trigger stays held.
  float FireRate = 0.09f;         ///< Seconds between shots at least.
  std::uint8_t Spread = 20;       ///< Thousandths, on each axis.
  std::uint8_t Damage = 10;
  float Force = 10;
  engine::Vec2 KickPower;                       ///< Recoil handed to the controller, degrees.
  engine::Vec3 AimPosition{-0.082f, 0.06f, 0};  ///< Of the model while aiming, metres.
  std::uint8_t MaxPenetrate = 1;                ///< Hits one pellet may make.
  float Distance = 100;                         ///< Range, metres.
  engine::SoundPtr SoundFire;
  engine::SoundPtr SoundReload;
  engine::SoundPtr SoundReloadComplete;
  engine::List<engine::SoundPtr> DamageSound;  ///< Given to the character.
  engine::Ref<engine::Node> MuzzleFX;          ///< Template.
  engine::Ref<engine::Node> MuzzlePoint;       ///< Its own node when unset.
  engine::Ref<engine::Node> ProjectileFX;      ///< Template of a tracer.
  engine::Ref<engine::Node> Pointer;           ///< Aims the shot; the inventory's.
  float panicfire = 0;
  float PanicFireMult = 0.1f;
  float FOVZoom = 65;         ///< Field of view while aiming, degrees.
  float SpreadZoomMult = 1;   ///< Of the spread while aiming through a hidden model.
  bool HideWhenZoom = false;  ///< A scope: the model goes while aiming.
  float animationSpeedTemp = 1;
  bool reloading = false;
  float spreadmult = 1;
  engine::Vec3 targetPoint;

  void OnStart() override;
  void OnFrame() override;

  void Trigger() override;
  void Trigger2() override;
  void OnTrigger2Release() override { OnFire2 = false; }
  bool Reload() override;
  void ReloadComplete() override;
  void OnAction() override;
  /// Takes the slot, and with it the rounds that its magazine held.
  void SetCollectorSlot(const ItemCollectorPtr& collector) override;

  void Shoot();
  /// The ammunition carried, as the inventory counts it now.
  int CountAmmoHave() const;

 private:
  void AimAtScreenCentre();
  void ShowUnlessChanged(bool visible);

  bool shown_ = true;
};

}  // namespace online
