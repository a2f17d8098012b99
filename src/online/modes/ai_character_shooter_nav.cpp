/*
 * Runs a shooting bot in three layers. Decisions, made at a limited rate, find or judge the target
 * and set a state, a goal to walk to, `targetDirection` and `isShooting`. Each frame `attacking`
 * turns `isShooting` into trigger pulls, and the late frame turns the body towards
 * `targetDirection`. The decisions therefore never fire or rotate the body themselves; they leave
 * wishes in shared fields that the faster steps carry out.
 */
#include "online/modes/ai_character_shooter_nav.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/weapons/fps_item_equipment.h"
#include "online/modes/battle_royale_game_play.h"

namespace online {

using namespace engine;

namespace {

constexpr Vec3 kEyeHeight{0, 1.5f, 0};      ///< Where it looks from without a pointer.
// An angle of about a quarter of a degree.
constexpr float kFacingClosely = 0.99999f;  ///< Cosine of the angle left that needs no turn.

/// A whole number of hundredths in [from, to), as a real.
float Hundredths(int from, int to) { return static_cast<float>(RandomRange(from, to)) / 100; }

}  // namespace

void AICharacterShooterNav::OnStart() {
  mTransform = node();
  if (!StartBrain() || !character) return;
  character->isServerControl = true;
}

bool AICharacterShooterNav::IsReady() const { return character && character->IsAlive; }

void AICharacterShooterNav::OnFrame() {
  if (!IsServer()) return;
  if (!IsReady()) {
    // A dead bot must not go on walking its old path, nor resume its burst if it comes alive
    // again.
    if (navAgent && navAgent->HasPath()) navAgent->ResetPath();
    isShooting = false;
    return;
  }
  const float now = Time::Now();
  MakeIdleSound(now);
  // The shorter range wins: a weapon that reaches 500 is held to the default 300. Set before the
  // decision, which compares distances with it.
  currentDistanceWeapon = std::min(character->PrimaryWeaponDistance, DistanceAttack);
  if (DecisionDue(now)) {
    if (ObjectTarget) {
      ThinkAboutTarget();
    } else {
      ThinkWithoutTarget();
    }
  }
  // Called outside the decision, because a burst needs the trigger worked on every frame.
  attacking();
  if (navAgent) navAgent->speed = character->GetCurrentMoveSpeed();
}

void AICharacterShooterNav::OnLateFrame() {
  // Turned after every bot has looked about, so that the looks see one still scene.
  if (IsServer() && IsReady()) Turn();
}

void AICharacterShooterNav::ThinkWithoutTarget() {
  if (isShooting) ReleaseTrigger();
  isShooting = false;
  if (Fighting) {
    ObjectTarget = findTarget();
    if (ObjectTarget) {
      // `aiTime` is left as it was, so what remains of the patrol leg is how long the bot stands
      // and fires before it first draws a way of fighting.
      aiState = 0;
      timeTmpLoseTarget = Time::Now();
      return;
    }
  }
  if (aiState == 0) {
    aiState = 1;
    aiTime = RandomRange(1.0f, IdleTime);
    PositionTarget = PositionMove = getRandomGo();
    WalkTo(PositionMove);
  }
  // Counts seconds in steps of one decision: at an `AIUpdateRate` of 5 each takes off 0.2, so a
  // leg of 10 seconds lasts 50 decisions.
  aiTime -= 1 / AIUpdateRate;
  if (aiTime <= 0) aiState = 0;
  FaceTheWay();
}

void AICharacterShooterNav::ThinkAboutTarget() {
  if (!IsLivingOther(ObjectTarget)) {
    DropTarget();
    aiState = 0;
    WalkTo(PositionMove);
    return;
  }
  const float now = Time::Now();
  PositionTarget = ObjectTarget->Position();
  const float distance = Distance(node().Position(), PositionTarget);
  // Each axis draws from -1 to 0.99 and is scaled by `Accuracy` - 1. At 0.5 the aim strays by up
  // to half a metre an axis, at 1 not at all.
  const Vec3 error =
      Vec3(Hundredths(-100, 100), Hundredths(-100, 100), Hundredths(-100, 100)) * (Accuracy - 1);
  // The random lift of 0 to 0.99 metres spreads the shots over the target's height, even at full
  // accuracy.
  AimAt(PositionTarget + error + kUp * Hundredths(0, 100));
  if (aiTime <= 0) {
    DrawWayOfFighting(distance);
  } else {
    aiTime -= 1 / AIUpdateRate;
  }

  // In weapon range the bot needs to see its target to fire. Each sighting renews
  // `timeTmpLoseTarget`; out of sight it walks on until `TimeLoseTarget` has passed, then gives
  // the target up.
  if (distance <= currentDistanceWeapon) {
    const Vec3 eye = Pointer ? Pointer->Position() : node().Position() + kEyeHeight;
    if (canSeeTarget(eye, ObjectTarget)) {
      if (aiState == 0 || aiState == 1) {
        Attack();
        StandFacing(PositionTarget);
      } else if (aiState == 2) {
        if (isShooting) ReleaseTrigger();
        isShooting = false;
        WalkTo(positionMoveTmp);
        FaceTheWay();
      } else {
        WalkTo(PositionMove);
      }
      timeTmpLoseTarget = now;
    } else {
      WalkTo(aiState == 2 ? positionMoveTmp : PositionTarget);
      FaceTheWay();
      if (isShooting) ReleaseTrigger();
      isShooting = false;
      if (now > timeTmpLoseTarget + TimeLoseTarget) return DropTarget();
    }
  } else if (distance <= DistanceMoveTo) {
    // Beyond weapon range sight is not tested: state 0 holds its ground and fires, while the
    // others walk.
    if (aiState == 0) {
      Attack();
      StandFacing(PositionTarget);
    } else if (aiState == 1) {
      WalkTo(PositionTarget);
      targetDirection = PositionTarget - node().Position();
    } else if (aiState == 2) {
      WalkTo(positionMoveTmp);
      FaceTheWay();
    } else {
      WalkTo(PositionMove);
    }
  } else {
    DropTarget();
    aiState = 0;
    // Back to the goal held before, so that it does not keep running after the lost target.
    WalkTo(PositionMove);
    return;
  }
  if (LockTarget) return;
  // An unlocked bot turns to whoever has come nearer into its sight.
  if (const Ref<Node> nearer = findTarget(); nearer && nearer != ObjectTarget) {
    ObjectTarget = nearer;
    timeTmpLoseTarget = now;
  }
}

void AICharacterShooterNav::DrawWayOfFighting(float distance) {
  aiState = RandomRange(0, 4);
  aiTime = RandomRange(1.0f, CombatTime);
  // Up close the second draw leaves only 0 or 1, standing or closing in. State 3 sets no new
  // `PositionMove`, so it carries on to the old one.
  if (distance < DistanceKill) aiState = RandomRange(0, 2);
  if (aiState == 0) {
    PositionMove = node().Position();
  } else if (aiState == 1 || aiState == 2) {
    PositionMove = getRandomGo();
  }
}

void AICharacterShooterNav::AimAt(Vec3 point) {
  if (Pointer) Pointer->LookAt(point);
}

void AICharacterShooterNav::StandFacing(Vec3 point) {
  if (navAgent && navAgent->IsEnabled()) navAgent->ResetPath();
  ForgetGoal();
  targetDirection = point - node().Position();
}

void AICharacterShooterNav::FaceTheWay() {
  // Without an agent the direction is zero, which `Turn` takes as no wish to turn.
  targetDirection = navAgent ? navAgent->DesiredVelocity() : kZero;
}

void AICharacterShooterNav::DropTarget() {
  ObjectTarget = nullptr;
  if (isShooting) ReleaseTrigger();
  isShooting = false;
}

void AICharacterShooterNav::Turn() {
  const Vec3 way = Flat(targetDirection);
  if (way == kZero) return;
  const Quat facing = LookRotation(Normalize(way));
  if (Dot(node().Forward(), Normalize(way)) > kFacingClosely) return;
  // The fraction follows the frame time, so the turn eases in at a similar pace at different frame
  // rates. Only the heading is kept below, so the body stays upright.
  const Quat turned = Slerp(node().Rotation(), facing, Clamp01(TurnSpeed * Time::Delta()));
  node().SetRotation(Euler(0, ToEuler(turned).y, 0));
}

bool AICharacterShooterNav::SetDestination(Vec3 position) {
  return navAgent && navAgent->SetDestination(position);
}

void AICharacterShooterNav::Attack() {
  if (isShooting) return;
  sprayTime = RandomRange(1.0f, SprayTimeMax);
  // The burst's clock starts here, even during the pause after the last one. With a pause of 1
  // second still to run, a `sprayTime` of 3 leaves about 2 seconds of fire.
  timeSprayTmp = Time::Now();
  isShooting = true;
}

void AICharacterShooterNav::attacking() {
  if (!isShooting) return;
  const float now = Time::Now();
  if (now > attackTemp + AttackDelay) {
    if (now < timeSprayTmp + sprayTime) {
      PullTrigger();
    } else {
      attackTemp = now;
      isShooting = false;
    }
  }
  // Also reached right after a pull, so each frame of a burst is a full press and release.
  ReleaseTrigger();
}

Ref<FPSItemEquipment> AICharacterShooterNav::HeldItem() const {
  const Ref<CharacterInventory> inventory = character ? character->inventory : nullptr;
  return inventory ? inventory->FPSEquipment : nullptr;
}

void AICharacterShooterNav::PullTrigger() {
  if (const Ref<FPSItemEquipment> held = HeldItem()) held->Trigger();
}

void AICharacterShooterNav::ReleaseTrigger() {
  if (const Ref<FPSItemEquipment> held = HeldItem()) held->OnTriggerRelease();
}

bool AICharacterShooterNav::canSeeTarget(Vec3 from, const Ref<Node>& target) {
  if (!target) return false;
  const Ref<Node> self = node().Root();
  const Ref<Node> seen = target->Root();
  // Each look goes to a random height up to 0.99 metres, so a target half behind cover may be seen
  // on one decision and missed on the next.
  const Vec3 to = target->Position() + kUp * Hundredths(0, 100);
  // Past its own body, which the ray starts in.
  const auto isOther = [&](const RayHit& hit) { return hit.colliderNode->Root() != self; };
  const std::optional<RayHit> hit =
      RaycastFirst(from, to - from, viewRange, kRaycastLayers, Triggers::kIgnore, isOther);
  // Roots are compared because the collider hit may sit on a child node of the target. No hit
  // within `viewRange` counts as unseen.
  return hit && hit->colliderNode->Root() == seen;
}

Vec3 AICharacterShooterNav::getRandomGo() {
  Vec3 point;
  const auto* royale = dynamic_cast<const BattleRoyaleGamePlay*>(Corvo::NetworkGameplay.Get());
  if (royale) {
    point = BattleRoyaleGamePlay::GetArea(royale->CentreArea, royale->Radius);
    // `GetArea` keeps the centre's height, so the ground is sought from high above; where the ray
    // finds none, the point stays as drawn.
    const std::optional<RayHit> ground = Raycast(point + kUp * kGroundProbeHeight, -kUp, kInfinity,
                                                 kRaycastLayers, Triggers::kIgnore);
    if (ground) point = ground->point;
  } else {
    point = PatrolPoint();
  }
  // Kept apart from `PositionMove` because state 2 walks to this one.
  positionMoveTmp = point;
  return point;
}

Ref<Node> AICharacterShooterNav::findTarget() {
  const std::vector<Candidate> inReach =
      TargetsWithin(std::max(DistanceMoveTo, currentDistanceWeapon));
  const Vec3 eye = Pointer ? Pointer->Position() : node().Position() + kEyeHeight;
  for (const Candidate& each : inReach) {
    // The candidates come nearest first, so the first one that passes is the answer and the
    // remaining rays are saved.
    if (RushMode || canSeeTarget(eye, each.target)) return each.target;
  }
  return nullptr;
}

}  // namespace online
