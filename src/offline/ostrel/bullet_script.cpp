/*
 * Flies a pooled bullet by casting a ray over the length of one frame's flight, so that speed does
 * not carry it past a surface between frames. The first strike ends the flight and starts a
 * routine that deals the damage, shows an effect, pushes the struck body a frame later and sets a
 * timer to switch the bullet off. A lifetime timer, started on enabling, runs beside this.
 */
#include "offline/ostrel/bullet_script.h"

#include "engine/physics/physics.h"
#include "offline/ostrel/hit_box.h"
#include "offline/ostrel/object_pool.h"

namespace ostrel {
namespace {

constexpr int kRobotLayer = 21;

}  // namespace

void BulletScript::OnCreate() {
  maxLifeTime = 3;
  friendlyTag = "HitBox";
}

void BulletScript::OnEnable() {
  // A reused bullet starts a fresh life: no timer of an earlier one and no old homing target.
  CancelCalls();
  CallAfter(maxLifeTime, &BulletScript::SetTimeToDestroy);
  Ishitabot = false;
  target = nullptr;
  struck_ = false;
}

void BulletScript::OnDisable() { CancelCalls(); }

// Call this once the bullet is enabled, for OnEnable clears the target. It also replaces a
// distance given through SetDistToDetonate: 0.5 metres is kept as 0.25.
void BulletScript::SetAsHoming(Ref<Node> t) {
  target = t;
  minDistToDetonateSqr = minDistToDetonate * minDistToDetonate;
}

void BulletScript::OnLateFrame() {
  // One damage per struck surface: a bullet that has hit rests where it struck.
  if (!struck_) Step();
}

void BulletScript::Step() {
  // At 1000 metres a second, a frame of 0.02 seconds covers 20 metres.
  const float length = speed * engine::Time::Delta();
  if (length <= 0) return;
  const Vec3 forward = node().Forward();
  if (const auto struck = engine::Raycast(node().Position(), forward, length)) {
    hit = *struck;
    struck_ = true;
    node().SetPosition(struck->point);
    Run(DealDamage(*struck));
  } else {
    node().Move(forward * length);
  }
  if (target && engine::SqrDistance(node().Position(), target->Position()) < minDistToDetonateSqr) {
    if (PoolExists()) {
      if (const auto effect = TakeFromPool(pool::kHitEffect)) {
        effect->SetPose(node().Position(), node().Rotation());
      }
    }
    Disableitnow();
  }
}

engine::Routine BulletScript::DealDamage(engine::RayHit struck) {
  const Ref<Node> object = struck.colliderNode;
  // The damage, like the effect, depends on hitEffect being set, on a pool and on fightHasBegun.
  if (object && object->HasTag(hitEffectTag) && hitEffect) {
    if (PoolExists() && fightHasBegun()) {
      if (const auto box = object->Get<HitBox>()) {
        const Vec3 forward = node().Forward();
        // A hit box of an AI team struck by an AI team's bullet takes the damage twice over.
        if (box->IsAITeam && IsAITeamFired) box->Damage(damage, 5, forward, false, false);
        if (object->Layer() == kRobotLayer) {
          box->Damage(damage, 5, forward, false, false);
          Ishitabot = true;
        } else if (struck.body) {
          box->Damage(damage, struck.body->Mass() * 3, forward, false, false);
          Ishitabot = false;
        }
      }
      // Follows the damage because Ishitabot, set just above, picks the effect.
      ShowHit(struck);
    }
  } else if (missEffect && !(object && object->HasTag("Player")) && PoolExists()) {
    ShowMiss(struck);
  }
  co_await engine::NextFrame();
  if (struck.body) {
    struck.body->AddForceAtPosition(node().Forward() * bulletForce, struck.point,
                                    engine::ForceMode::kImpulse);
  }
  // The lifetime timer still runs: with the default times, a strike 2.8 seconds into the flight
  // ends at 3 seconds, not 3.3.
  CallAfter(timeToDestroyAfterHitting, &BulletScript::Disableitnow);
}

void BulletScript::ShowHit(const engine::RayHit& struck) {
  currentHitEffect = TakeFromPool(Ishitabot ? pool::kRobotHitEffect : pool::kHitEffect);
  if (currentHitEffect) currentHitEffect->SetPose(struck.point, node().Rotation());
}

void BulletScript::ShowMiss(const engine::RayHit& struck) {
  currentMissEffect = TakeFromPool(IsMissile ? pool::kMissileMiss : pool::kMuzzleFlash);
  if (currentMissEffect) {
    currentMissEffect->SetPose(struck.point + struck.normal * 0.01f,
                               engine::LookRotation(struck.normal));
  }
}

void BulletScript::Disableitnow() {
  node().SetActive(false);
  node().SetPosition(engine::kZero);
}

// A homing bullet that runs out of time shows the hit effect where it is; a plain one just
// vanishes.
void BulletScript::SetTimeToDestroy() {
  if (target && PoolExists()) {
    if (const auto effect = TakeFromPool(pool::kHitEffect)) {
      effect->SetPose(node().Position(), node().Rotation());
    }
  }
  Disableitnow();
}

}  // namespace ostrel
