#include "online/modes/ai_character_controller_nav.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/sandbox/objects_spawner.h"

namespace online {

using namespace engine;

namespace {

// Decisions that a patrol or a way of fighting lasts, drawn from [first, second).
constexpr int kPatrolTicks[] = {10, 200};
constexpr int kFightTicks[] = {10, 100};
constexpr int kLongPatrolTicks[] = {10, 500};

}  // namespace

void AICharacterControllerNav::OnStart() {
  character = node().Get<CharacterSystem>();
  navAgent = node().Get<engine::NavAgent>();
  AImange = Corvo::aiManager;
  if (!IsServer()) {
    if (navAgent) navAgent->SetEnabled(false);
    return;
  }
  if (Follower) {
    follower_ = Instantiate(Follower, node().Position(), node().Rotation());
    if (const Ref<online::NavAgent> follows = follower_->Get<online::NavAgent>()) {
      follows->Owner = node();
    }
    navAgent = follower_->Get<engine::NavAgent>();
  }
  if (navAgent) navAgent->avoidancePriority = RandomRange(0, 100);
  positionTemp = PositionTarget = node().Position();
  aiState = 0;
  const float now = Time::Now();
  attackTemp = soundTime = now;
  soundTimeDuration = RandomRange(0.0f, IdleSoundDelay);
  timeTmp = now - RandomRange(0.0f, 1 / AIUpdateRate);
  if (character) character->NetID = -1;
}

void AICharacterControllerNav::OnFrame() {
  if (!IsServer() || !character || !character->IsAlive) return;
  const float now = Time::Now();
  if (now > soundTime + soundTimeDuration) {
    character->PlayIdleSound();
    soundTimeDuration = RandomRange(0.0f, IdleSoundDelay);
    soundTime = now;
  }
  if (follower_) FollowTheWay();
  if (now <= timeTmp + 1 / AIUpdateRate) return;
  timeTmp = now;
  Think();
}

void AICharacterControllerNav::Think() {
  character->isServerControl = true;
  DistanceAttack = character->PrimaryWeaponDistance;
  TurnToTarget();
  if (ObjectTarget && !IsLiving(ObjectTarget)) ObjectTarget = nullptr;
  if (!ObjectTarget) ObjectTarget = FindNearest();
  if (!ObjectTarget) {
    if (aiState == 0) StartPatrol(kPatrolTicks[0], kPatrolTicks[1]);
    if (--aiTime <= 0) {
      aiState = RandomRange(0, 4);
      aiTime = RandomRange(kPatrolTicks[0], kPatrolTicks[1]);
    }
  } else {
    PositionTarget = ObjectTarget->Position();
    if (--aiTime <= 0) {
      aiState = RandomRange(0, 4);
      aiTime = RandomRange(kFightTicks[0], kFightTicks[1]);
    }
    const float distance = Distance(node().Position(), PositionTarget);
    if (distance <= DistanceAttack) {
      if (aiState == 0 || BrutalMode) Strike();
    } else if (distance > DistanceMoveTo) {
      ObjectTarget = nullptr;
      if (aiState == 0) StartPatrol(kLongPatrolTicks[0], kLongPatrolTicks[1]);
    }
  }
  if (!navAgent) return;
  navAgent->speed = character->GetCurrentMoveSpeed();
  if (hasGoal_ && Distance(goal_, PositionTarget) < kReplanDistance) return;
  goal_ = PositionTarget;
  hasGoal_ = navAgent->SetDestination(PositionTarget);
}

void AICharacterControllerNav::FollowTheWay() {
  // Within reach of its target it stands and strikes, rather than shoving the target along.
  const bool isAtTarget =
      ObjectTarget && Distance(Flat(node().Position()), Flat(ObjectTarget->Position())) <=
                          DistanceAttack * kCloseIn;
  character->MoveToPosition(isAtTarget ? node().Position() : follower_->Position());
}

Ref<Node> AICharacterControllerNav::FindNearest() {
  if (!AImange) return nullptr;
  const Vec3 here = node().Position();
  const float reach = std::max(DistanceMoveTo, DistanceAttack);
  Ref<Node> nearest;
  float nearestDistance = kInfinity;
  for (const std::string& tag : TargetTag) {
    const TargetCollectorPtr collector = AImange->FindTargetTag(tag);
    if (!collector) continue;
    for (const Ref<Node>& target : collector->Targets) {
      if (!IsLiving(target)) continue;
      const float distance = Distance(here, target->Position());
      if ((RushMode || distance <= reach) && distance < nearestDistance) {
        nearest = target;
        nearestDistance = distance;
      }
    }
  }
  return nearest;
}

void AICharacterControllerNav::StartPatrol(int fromTicks, int toTicks) {
  aiState = 1;
  aiTime = RandomRange(fromTicks, toTicks);
  PositionTarget = positionTemp + Vec3(RandomRange(-PatrolRange, PatrolRange), 0,
                                       RandomRange(-PatrolRange, PatrolRange));
}

void AICharacterControllerNav::Strike() {
  const float now = Time::Now();
  if (now < attackTemp + AttackDelay) return;
  attackTemp = now;
  character->DoDamage();
  character->AttackAnimation();
}

void AICharacterControllerNav::TurnToTarget() {
  targetDirectiom = Flat(PositionTarget - node().Position());
  if (targetDirectiom == kZero) return;
  // The fraction grows with the time since the start, so it soon faces the point at once.
  const Quat turned = Slerp(node().Rotation(), LookRotation(Normalize(targetDirectiom)),
                            Clamp01(TurnSpeed * Time::Now()));
  node().SetRotation(Euler(0, ToEuler(turned).y, 0));
}

bool AICharacterControllerNav::IsLiving(const Ref<Node>& target) {
  if (!target || target->Root() == node().Root()) return false;
  const Ref<CharacterSystem> other = target->Get<CharacterSystem>();
  return other && other->IsAlive;
}

}  // namespace online
