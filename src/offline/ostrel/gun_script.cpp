/*
 * Works a soldier's gun as a repeating cycle. While a target is assigned, `OnLateFrame` starts
 * `FiringCycle` whenever the gun is neither firing nor waiting. A cycle may throw a grenade,
 * reports a noise, fires a volley of bursts and then reloads or pauses. `Fire` handles each shot,
 * setting up bullets from the pool. `OnCreate` has to run first and once only, because it converts
 * the authored angles, distances and round counts into the forms that the later checks expect.
 */
#include "offline/ostrel/gun_script.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/base_script.h"
#include "offline/ostrel/bullet_script.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/object_pool.h"
#include "offline/ostrel/sound_script.h"

namespace ostrel {

void GunScript::OnCreate() {
  if (!audioSource && bulletSpawn) audioSource = bulletSpawn->Get<engine::AudioSource>();
  soundScript = node().Get<SoundScript>();
  if (!grenadeSpawn) grenadeSpawn = bulletSpawn;
  isFiring = false;
  isWaiting = false;
  // Two bursts a second give 0.5 s between them; a rate of zero falls back to 1 s rather than
  // dividing by zero.
  timeBetweenBursts = rateOfFire > 0 ? 1 / rateOfFire : 1;
  timeBetweenBurstBullets = 0.75f;
  currentBulletsUntilReload = bulletsUntilReload;
  // Halved because the checks measure from the barrel's axis: 90 degrees allows 45 to each side.
  maxFiringAngle /= 2;
  maxSecondaryFireAngle /= 2;
  // Rounds become bursts: 12 rounds at 3 shots a burst make 4.
  minBurstsPerVolley = shotsPerBurst > 0 ? minRoundsPerVolley / shotsPerBurst : 0;
  maxBurstsPerVolley = shotsPerBurst > 0 ? maxRoundsPerVolley / shotsPerBurst : 0;
  Applydamagevalue = 5;
  // Squared once here, so `Volley` can compare squared distances without a root.
  minimumDistToFireGun *= minimumDistToFireGun;
  maximumDistToFireGun *= maximumDistToFireGun;
}

void GunScript::OnStart() {
  if (myAIBaseScript) enemyTeams = myAIBaseScript->GetEnemyTeamIDs();
  if (const auto controller = ControllerScript::currentController) {
    LOSLayermask = controller->layerMask;
  }
  friendlyTag = "HitBox";
}

void GunScript::OnDisable() {
  // A flash still riding on the muzzle goes back to the pool rather than with the body.
  if (flash && muzzleFlashSpawn && flash->Parent() == muzzleFlashSpawn) {
    flash->SetParent(nullptr);
    flash->SetActive(false);
  }
}

void GunScript::AssignTarget(Ref<Node> newTarget, Ref<Node> newLOSTarget) {
  targetTransform = newTarget;
  LOSTargetTransform = newLOSTarget;
  aware = true;
}

void GunScript::ChangeTargets(Ref<Node> newl, Ref<Node> newt) {
  LOSTargetTransform = newl;
  targetTransform = newt;
}

// Stops new cycles. A volley under way may still count down, but `Fire` launches no bullets
// without `targetTransform`.
void GunScript::EndEngage() {
  targetTransform = nullptr;
  aware = false;
}

void GunScript::OnLateFrame() {
  if (aware && !isFiring && !isWaiting) {
    if (bulletObject) {
      Run(FiringCycle());
    } else if (!std::exchange(warnedOfNoBullet_, true)) {
      // Once per gun: every frame would flood the log.
      engine::LogWarning("Can't fire because there is no bullet object selected!");
    }
  }
  // Counts frames, not seconds; a grenade needs it below zero.
  --timer;
}

bool GunScript::BodyIsSprinting() const {
  return animationScript && animationScript->isSprinting();
}

bool GunScript::BrainInParkour() const { return myAIBaseScript && myAIBaseScript->inParkour; }

engine::Routine GunScript::FiringCycle() {
  // Set before the first wait, or the next frame would start a second cycle beside this one.
  isFiring = true;
  // Gives a soldier in cover time to lean out before anything is fired.
  if (myAIBaseScript && myAIBaseScript->inCover)
    co_await engine::Seconds(coverTransitionTime * 1.5f);
  TakeGrenadeChance();
  if (soundRadius > 0 && bulletSpawn && ControllerScript::currentController) {
    ControllerScript::currentController->CreateSound(bulletSpawn->Position(), soundRadius,
                                                     enemyTeams);
  }
  // Without an animation script that is currently rotating the body, no shots are fired, yet the
  // pause below still applies.
  if (animationScript && animationScript->currentlyRotating) co_await Volley();
  // No wait separates these two lines, so `OnLateFrame` never finds both flags clear in between.
  isWaiting = true;
  isFiring = false;
  // Tested only between volleys, so the count can go negative: a burst of 3 with 2 rounds left
  // ends at -1.
  if (currentBulletsUntilReload < 1) {
    isReloading = true;
    if (reloadSound && audioSource) audioSource->PlayOneShot(reloadSound, reloadSoundVolume);
    if (animationScript) animationScript->PlayReloadAnimation();
    if (soundScript) soundScript->PlayReloadAudio();
    if (reloadTime > 0) co_await engine::Seconds(reloadTime);
    currentBulletsUntilReload = bulletsUntilReload;
    isReloading = false;
    // After a reload the pause is anywhere from nothing to `minPauseTime`; otherwise that is the
    // least, so 1 with an addition of 2 gives 1 to 3 s.
    co_await engine::Seconds(minPauseTime * engine::RandomValue());
  } else {
    co_await engine::Seconds(minPauseTime + engine::RandomValue() * randomPauseTimeAdd);
  }
  isWaiting = false;
}

void GunScript::TakeGrenadeChance() {
  if (!myAIBaseScript || !bulletSpawn) return;
  const BaseScript& brain = *myAIBaseScript;
  if (!brain.engaging || brain.isMeleeing || brain.inParkour || !LOSTargetTransform ||
      BodyIsSprinting() || !targetTransform) {
    return;
  }
  const bool blocked = engine::Linecast(bulletSpawn->Position(), LOSTargetTransform->Position(),
                                        LOSLayermask, engine::Triggers::kIgnore)
                           .has_value();
  if (blocked && locatedNewGrenadeTargetYet && needsLOSForSecondaryFire) return;
  // The throw goes to this stored point, not to wherever the target moves afterwards.
  lastPosTargetSeen = targetTransform->Position();
  locatedNewGrenadeTargetYet = true;
  FireOneGrenade();
}

// The caller must have checked the brain and `bulletSpawn`, which are used here without a test.
void GunScript::FireOneGrenade() {
  const Vec3 from = bulletSpawn->Position();
  const float distance = engine::Distance(from, lastPosTargetSeen);
  if (engine::RandomValue() >= oddsToSecondaryFire || !canThrowGrenade) return;
  if (engine::Angle(bulletSpawn->Forward(), lastPosTargetSeen - from) >= maxSecondaryFireAngle) {
    return;
  }
  if (!secondaryFireObject || distance <= minDistForSecondaryFire ||
      distance >= maxDistForSecondaryFire || timer >= 0) {
    return;
  }
  // Locked before the throw and released by the timed call, which spaces grenades out.
  canThrowGrenade = false;
  CallAfter(minTimeBetweenSecondaryFire, &GunScript::AllowGrenades);
  myAIBaseScript->ThrowGrenade(secondaryFireObject, lastPosTargetSeen, grenadeSpawn);
}

engine::Routine GunScript::Volley() {
  if (!bulletSpawn || !LOSTargetTransform) co_return;
  const float distanceSquared =
      engine::SqrDistance(bulletSpawn->Position(), LOSTargetTransform->Position());
  // Out of range no new count is drawn. A finished volley leaves less than 1, so nothing is fired;
  // an interrupted one goes on with its remainder. Despite its name, the count is in bursts.
  if (minimumDistToFireGun <= distanceSquared && distanceSquared <= maximumDistToFireGun) {
    currentRoundsPerVolley = engine::RandomRange(minBurstsPerVolley, maxBurstsPerVolley);
  }
  // Repeated before each burst because the target, the muzzle or the soldier's state may change
  // during the waits.
  while (currentRoundsPerVolley >= 1 && IsEnabled() && !BodyIsSprinting() && !BrainInParkour() &&
         LOSTargetTransform && canCurrentlyFire && bulletSpawn) {
    const Vec3 from = bulletSpawn->Position();
    const Vec3 toSight = LOSTargetTransform->Position() - from;
    // The ray stops short of the target, so cover close to it doesn't hold fire: at 20 m with 2 m
    // allowed, 18 m are tested. The floor keeps the length positive when the target is nearer than
    // the allowance.
    rayDist = std::max(0.00001f, engine::Length(toSight) - distInFrontOfTargetAllowedForCover);
    bool skip = engine::Raycast(from, toSight, rayDist, LOSLayermask, engine::Triggers::kIgnore)
                    .has_value();
    if (!skip && checkForFriendlyFire && targetTransform) {
      const auto first = engine::Raycast(from, targetTransform->Position() - from,
                                         engine::Length(toSight), LOSLayermask);
      skip = first && first->colliderNode->HasTag(friendlyTag);
    }
    if (!skip) {
      // Every shot but the last waits first, so the last two of a burst leave together.
      for (int shot = 0; shot < shotsPerBurst; ++shot) {
        // With three shots 0.75 s apart, they leave at 0.75, 1.5 and 1.5 s.
        if (shot < shotsPerBurst - 1) co_await engine::Seconds(timeBetweenBurstBullets);
        // The gun may have been disabled or lost its muzzle during the wait.
        if (!IsEnabled() || !bulletSpawn) co_return;
        --currentBulletsUntilReload;
        Fire();
      }
    }
    // A skipped burst counts too, so a blocked gun uses up its volley and moves on to the pause
    // instead of waiting for a clear line.
    --currentRoundsPerVolley;
    if (currentRoundsPerVolley >= 1) co_await engine::Seconds(timeBetweenBursts);
    SetGuneffects(false);
  }
}

// Hurts the player by a direct ray, once per shot and apart from the pooled bullets. It follows
// the barrel without spread, and looks for the tag on the collider's node first, then on its
// body's.
void GunScript::HurtPlayerAlongBarrel() {
  const auto hit = engine::Raycast(bulletSpawn->Position(), bulletSpawn->Forward(), 1000);
  if (!hit) return;
  Ref<Node> struck = hit->colliderNode;
  if (!struck->HasTag("Player")) struck = hit->bodyNode;
  if (struck && struck->HasTag("Player")) struck->Send("DamagePlayer", Applydamagetoplayer);
}

void GunScript::Fire() {
  HurtPlayerAlongBarrel();
  if (!targetTransform || BrainInParkour()) return;
  const Vec3 from = bulletSpawn->Position();
  const Vec3 barrel = bulletSpawn->Forward();
  const Vec3 toTarget = targetTransform->Position() - from;
  // Within the limit the shot goes exactly at the target, even if the barrel is a little off. With
  // a halved limit of 45 degrees, a target 30 degrees off is aimed at, while one 50 degrees off
  // gets a shot along the barrel.
  const Quat base = engine::Angle(barrel, toTarget) >= maxFiringAngle
                        ? engine::LookRotation(barrel)
                        : engine::LookRotation(toTarget);
  for (int pellet = 0; pellet < pelletsPerShot; ++pellet) {
    const float yaw = engine::RandomRange(-inaccuracy, inaccuracy);
    const float pitch = engine::RandomRange(-inaccuracy, inaccuracy);
    // Multiplied on the right, so the spread turns about the aim's own axes rather than the
    // world's.
    fireRotation = base * engine::Euler(pitch, yaw, 0);
    bullet = TakeFromPool(Bullettypevalue);
    // An empty pool costs only this pellet; the sound, animation and flash still follow.
    if (!bullet) continue;
    bullet->SetPose(from, fireRotation);
    // Keeps a reused bullet from being drawn sweeping across from its last position.
    bullet->SkipInterpolation();
    SetGuneffects(true);
    if (const auto script = bullet->Get<BulletScript>()) {
      // Written on each launch, since a pooled bullet may still carry another gun's values.
      script->damage = Applydamagevalue;
      script->IsAITeamFired = IsAITeam;
      if (isRocketLauncher) script->SetAsHoming(targetTransform);
    }
  }
  if (bulletSound && audioSource) {
    audioSource->volume = bulletSoundVolume;
    audioSource->PlayOneShot(bulletSound);
  }
  if (animationScript) animationScript->PlayFiringAnimation();
  ShowFlash();
}

void GunScript::ShowFlash() {
  if (!muzzleFlash || !muzzleFlashSpawn || !PoolExists()) return;
  // Only the latest flash is remembered, and that is the one `OnDisable` can hand back.
  flash = TakeFromPool(pool::kMuzzleFlash);
  if (!flash) return;
  flash->SetPose(muzzleFlashSpawn->Position(), muzzleFlashSpawn->Rotation());
  // Attached after being placed, so that it follows the muzzle while it shows.
  flash->SetParent(muzzleFlashSpawn);
}

void GunScript::SetGuneffects(bool on) {
  if (Guneffects) Guneffects->SetActive(on);
}

}  // namespace ostrel
