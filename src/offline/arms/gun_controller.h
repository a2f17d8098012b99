#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/gui.h"

namespace offline::arms {

using namespace engine::vocabulary;

class CameraController;
class PlayerMovement;

/// One weapon of the keyboard-and-mouse arms set, the bare hands included. Each frame the keys
/// and mouse buttons become state flags, the flags become the animator's bool parameters of the
/// same names, and the weapon's clips call back at marked moments: sounds, ammunition, muzzle
/// effects, the hit test and the grenade.
class Gun_Controller : public engine::Component {
 public:
  Ref<engine::Animator> animator;

  // State flags. Each has an animator parameter of its name, except that `isZoomed` zooms the
  // weapon camera and the two `SwitchToAlt` flags say how the alternate fire mode was chosen.
  bool isZoomed = false;
  bool Idle = false;
  bool Move = false;
  bool Reload = false;
  bool Fire = false;
  bool EmptyReload = false;
  bool FastMove = false;
  bool ZoomIdle = false;
  bool ZoomMove = false;
  bool ZoomFire = false;
  bool MeleeAttack = false;
  bool Select = false;
  bool PutAway = false;
  bool DryFire = false;
  bool AltToAndFrom = false;
  bool AltFire = false;
  bool AltZoomFire = false;
  bool ReloadLoop = false;
  bool EndReload = false;
  bool AlternateTo = false;
  bool AlternateFrom = false;
  bool GrenadeThrow = false;
  bool SwitchToAlt1 = false;  ///< The alternate mode, chosen by the plain toggle.
  bool SwitchToAlt2 = false;  ///< The alternate mode, chosen through animator layer 1.

  int clip = 0;            ///< Cartridges in the magazine.
  float CounterSpeed = 2;  ///< Counts automatic-fire events down to the next cartridge.
  int AmmoQuantity = 30;   ///< Magazine size.
  int AmmoReserve = 90;    ///< Spare cartridges.
  float damage = 10;
  float range = 100;                 ///< Metres.
  float impactForce = 25;            ///< Newtons, on a body that is hit.
  int zoom = 40;                     ///< Field of view while aiming, degrees.
  int normalFOV = 65;                ///< Degrees.
  float zoomSmooth = 10;             ///< Per second.
  Ref<CameraController> mainCamera;  ///< Where the hit test looks from; it shakes.
  Ref<engine::Camera> weaponCamera;  ///< Zooms.
  Ref<PlayerMovement> Player;
  Ref<Node> Impact;  ///< Template of the mark left where a shot lands.
  bool HasAlternateFireMode = false;
  bool IsShotgun = false;  ///< Its mode switch goes through layer 1 of the animator.
  bool isUnarmed = false;  ///< The bare hands: no ammunition label.
  engine::GuiStyle mystyle;

  Ref<Node> MuzzleFlash1;
  Ref<Node> MuzzleFlash2;
  Ref<Node> heatDistortion;
  Ref<Node> MuzzleFlashLight;
  Ref<engine::ParticleSystem> Smoke;
  Ref<Node> ShellEjecting;

  Ref<Node> Crosshair;
  Ref<Node> Collimator;  ///< The sight reticle.
  Ref<Node> AmmoIcon1;   ///< The primary fire mode's icon.
  Ref<Node> AmmoIcon2;   ///< The alternate one's.

  Ref<Node> Grenade;      ///< The grenade in the hand.
  Ref<Node> GrenadeSlot;  ///< Carries the grenade counter.
  Ref<Node> Projectile;   ///< The launcher's projectile.

  Ref<engine::AudioSource> FireSound;
  Ref<engine::AudioSource> DryFireSound;
  Ref<engine::AudioSource> ReloadPart1Sound;
  Ref<engine::AudioSource> ReloadPart2Sound;
  Ref<engine::AudioSource> ReloadPart3Sound;
  Ref<engine::AudioSource> ReloadPart4Sound;
  Ref<engine::AudioSource> ReloadPart5Sound;
  Ref<engine::AudioSource> ReloadPart6Sound;
  Ref<engine::AudioSource> ReloadPart7Sound;
  Ref<engine::AudioSource> ReloadPart8Sound;
  Ref<engine::AudioSource> CockSound;
  Ref<engine::AudioSource> RetrieveSound;
  Ref<engine::AudioSource> PutawaySound;
  Ref<engine::AudioSource> ZoomSound;
  Ref<engine::AudioSource> MeleeSound;
  Ref<engine::AudioSource> SwitchSound;
  Ref<engine::AudioSource> BoltPart1Sound;
  Ref<engine::AudioSource> BoltPart2Sound;
  Ref<engine::AudioSource> FlapPart1Sound;
  Ref<engine::AudioSource> FlapPart2Sound;
  Ref<engine::AudioSource> SlideSound;
  Ref<engine::AudioSource> RemovingSafetyPin;
  Ref<engine::AudioSource> Throw;

  /// Puts the weapon away: primary mode, every flag down, switched off. The counters stay.
  void Deactivation();
  /// Casts from the look camera and damages, pushes and marks what it meets.
  void HitATarget();

  // Called by the weapon's clips.
  void PlayFireSound();
  void PlayReloadPart1Sound();
  void PlayReloadPart2Sound();
  void PlayReloadPart3Sound();
  void PlayReloadPart4Sound();
  void PlayReloadPart5Sound();
  void PlayReloadPart6Sound();
  void PlayReloadPart7Sound();
  void PlayReloadPart8Sound();
  void PlayCockSound();
  void PlayMeleeSound();
  void PlayPutawaySound();
  void PlayRetrieveSound();
  void PlaySwitchSound();
  void PlayBoltPart1Sound();
  void PlayBoltPart2Sound();
  void PlayFlapPart1Sound();
  void PlayFlapPart2Sound();
  void PlaySlideSound();
  void PlayRemovingSafetyPin();
  void PlayThrow();
  void PlayFootsteps();
  void ShowCollimator();
  void HideCollimator();
  void DisableSelectAnim();
  void AltFireToIdle();
  void AltZoomFireToIdle();
  void ReloadToIdle();
  void PlayReloadLoop();
  void EndReloadToIdle();
  void AltToChangeLayerWeight();
  void AltFromChangeLayerWeight();
  void AutoFireAmmoCounter();
  void SingleFireAmmoCounter();
  void AddAmmo();
  void AddShotgunAmmo();
  void AddSingleFireEffects();
  void ThrowGrenade();
  void AddProjectile();
  void HitTargetWhenZoomed();

  /// Whether the fire button is held: the left mouse button, or the touch fire flag.
  bool IsFireHeld() const;

  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;
  void ListMessages(engine::MessageTable& table) const override;

 private:
  struct FireInput {
    bool held = false;
    bool pressed = false;
    bool released = false;
  };

  void ReadInput();
  void SwitchAlternateMode();
  void ReadWalkingAndReloading();
  void ReadFiring();
  void ReadAiming();
  void ReadMeleeAndGrenade();
  void WriteAnimator();
  void FollowZoomAndSpeed();
  void StartStopFireSound();
  void PlayDryFire();

  engine::Routine AltToAndFromDelay();
  engine::Routine StopFireSound();
  engine::Routine SingleFireEffects();
  engine::Routine ThrowGrenadeRoutine();
  engine::Routine ProjectileRoutine();
  engine::Routine ZoomedHit();
  engine::Routine RefillAfterReload(int newClip, int taken);

  FireInput fire_;
  bool touchFireWasHeld_ = false;
};

}  // namespace offline::arms
