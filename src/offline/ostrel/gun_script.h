#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

class AnimationScript;
class BaseScript;
class SoundScript;

/// A soldier's gun. Once its brain has given it a target it fires on its own: volleys of bursts,
/// pauses and reloads. A ray along the animated barrel hurts the player; pooled bullets hurt the
/// soldiers' hit boxes. Now and then it lets the brain throw a grenade.
class GunScript : public engine::Component {
 public:
  Ref<BaseScript> myAIBaseScript;
  Ref<AnimationScript> animationScript;
  Ref<SoundScript> soundScript;
  Ref<engine::AudioSource> audioSource;
  List<int> enemyTeams;
  /// The gun fires only when this is set; the bullet itself comes from the pool.
  Ref<Node> bulletObject;
  engine::SoundPtr bulletSound;
  float bulletSoundVolume = 1;
  Ref<Node> bulletSpawn;  ///< The muzzle: origin and direction of every shot.
  /// When set, each shot shows a pooled flash at `muzzleFlashSpawn`.
  Ref<Node> muzzleFlash;
  Ref<Node> muzzleFlashSpawn;
  bool canCurrentlyFire = true;
  int pelletsPerShot = 1;
  bool isRocketLauncher = false;
  /// When set, the soldier throws grenades now and then.
  Ref<Node> secondaryFireObject;
  float oddsToSecondaryFire = 0.1f;
  float minDistForSecondaryFire = 10;  ///< Metres.
  float maxDistForSecondaryFire = 50;
  bool needsLOSForSecondaryFire = false;
  float minTimeBetweenSecondaryFire = 4;  ///< Seconds.
  float minPauseTime = 1;                 ///< Seconds after a volley.
  float randomPauseTimeAdd = 2;
  int minRoundsPerVolley = 1;
  int maxRoundsPerVolley = 10;
  float rateOfFire = 2;  ///< Bursts a second.
  int shotsPerBurst = 1;
  int bulletsUntilReload = 60;
  engine::SoundPtr reloadSound;
  float reloadSoundVolume = 1;
  float reloadTime = 2;              ///< Seconds.
  float inaccuracy = 1;              ///< Degrees of random spread about each axis.
  float maxFiringAngle = 10;         ///< Degrees; halved when created.
  float maxSecondaryFireAngle = 40;  ///< Degrees; halved when created.
  float distInFrontOfTargetAllowedForCover =
      3;  ///< Metres short of the target the sight ray stops.
  float coverTransitionTime = 0.45f;
  float soundRadius = 7;           ///< Metres; 0 or less makes no noise.
  float minimumDistToFireGun = 0;  ///< Metres; squared when created.
  float maximumDistToFireGun = 9999;
  int Bullettypevalue = 0;  ///< Pool index of the bullet.
  /// The soldier's effect object, switched on by every shot and off after every burst.
  Ref<Node> Guneffects;
  bool IsAITeam = false;
  float Applydamagevalue = 5;
  float Applydamagetoplayer = 0.5f;
  bool checkForFriendlyFire = false;
  Ref<Node> grenadeSpawn;

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDisable() override;

  void AssignTarget(Ref<Node> newTarget, Ref<Node> newLOSTarget);
  void ChangeTargets(Ref<Node> newl, Ref<Node> newt);
  void SetAware() { aware = true; }
  void SetCanCurrentlyFire(bool b) { canCurrentlyFire = b; }
  void SetEnemyBaseScript(Ref<BaseScript> x) { myAIBaseScript = x; }
  void EndEngage();
  bool IsFiring() const { return isFiring; }
  bool IsReloading() const { return isReloading; }

  bool locatedNewGrenadeTargetYet = false;
  Vec3 lastPosTargetSeen;
  bool canThrowGrenade = true;
  int minBurstsPerVolley = 1;
  int maxBurstsPerVolley = 10;
  int currentRoundsPerVolley = 0;
  float timeBetweenBursts = 0.5f;
  float timeBetweenBurstBullets = 0.75f;
  int currentBulletsUntilReload = 60;
  bool isReloading = false;
  Quat fireRotation;
  Ref<Node> targetTransform;
  Ref<Node> LOSTargetTransform;
  engine::LayerMask LOSLayermask = engine::Layers(engine::kDefaultLayer);
  bool aware = false;
  bool isFiring = false;
  bool isWaiting = false;
  float rayDist = 0;
  int timer = 30;  ///< Frames; grenades only once it is below 0.
  std::string friendlyTag = "HitBox";
  Ref<Node> bullet;
  Ref<Node> flash;

 private:
  bool BodyIsSprinting() const;
  bool BrainInParkour() const;
  engine::Routine FiringCycle();
  engine::Routine Volley();
  void TakeGrenadeChance();
  void FireOneGrenade();
  void Fire();
  void HurtPlayerAlongBarrel();
  void ShowFlash();
  void SetGuneffects(bool on);
  void AllowGrenades() { canThrowGrenade = true; }

  bool warnedOfNoBullet_ = false;
};

}  // namespace ostrel
