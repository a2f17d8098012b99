/*
 * Runs a melee bot at two rates. Every frame the living character walks after its follower, if it
 * has one; when a decision is due, `Think` turns it, checks or finds a target, counts down the
 * state, and strikes or lets the target go. Both paths share `ObjectTarget` and `DistanceAttack`.
 * `OnStart` has to run first, because it may swap `navAgent` for the follower's agent, which
 * `Think` then steers.
 */
#include "online/modes/ai_character_controller_nav.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/framework/character/character_system.h"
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
  if (!StartBrain()) return;
  if (Follower) {
    follower_ = Instantiate(Follower, node().Position(), node().Rotation());
    if (const Ref<online::NavAgent> follows = follower_->Get<online::NavAgent>()) {
      follows->Owner = node();
    }
    // From here on `navAgent` is the follower's. If the template carries none it is null, and
    // `Think` stops before it sets a speed or a goal.
    navAgent = follower_->Get<engine::NavAgent>();
    if (navAgent) navAgent->avoidancePriority = RandomRange(0, 100);
  }
  PositionTarget = positionTemp;
}

void AICharacterControllerNav::OnFrame() {
  if (!IsServer() || !character || !character->IsAlive) return;
  const float now = Time::Now();
  MakeIdleSound(now);
  if (follower_) FollowTheWay();
  if (DecisionDue(now)) Think();
}

void AICharacterControllerNav::Think() {
  character->isServerControl = true;
  DistanceAttack = character->PrimaryWeaponDistance;
  // Turns by the `PositionTarget` of the decision before, since the new one is set further down.
  TurnToTarget();
  if (ObjectTarget && !IsLivingOther(ObjectTarget)) ObjectTarget = nullptr;
  if (!ObjectTarget) ObjectTarget = FindNearest();
  if (!ObjectTarget) {
    // A fresh patrol loses its first tick to the countdown right below. The draw there gives 0 to
    // 3, and a 0 makes the next decision pick a new point.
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
      // Between the two distances the target is kept and followed. Once it is let go, the bot
      // still heads for its last position unless state 0 starts a patrol.
      ObjectTarget = nullptr;
      if (aiState == 0) StartPatrol(kLongPatrolTicks[0], kLongPatrolTicks[1]);
    }
  }
  if (!navAgent) return;
  navAgent->speed = character->GetCurrentMoveSpeed();
  WalkTo(PositionTarget);
}

void AICharacterControllerNav::FollowTheWay() {
  // Within reach of its target it stands and strikes, rather than shoving the target along.
  const bool isAtTarget =
      ObjectTarget && Distance(Flat(node().Position()), Flat(ObjectTarget->Position())) <=
                          DistanceAttack * kCloseIn;
  // With a `DistanceAttack` of 2 it halts within 1.8 metres, so it is already in striking range
  // when it stops.
  character->MoveToPosition(isAtTarget ? node().Position() : follower_->Position());
}

Ref<Node> AICharacterControllerNav::FindNearest() {
  // The larger distance counts, so that a weapon reaching beyond `DistanceMoveTo` still finds its
  // targets.
  const float reach = RushMode ? kInfinity : std::max(DistanceMoveTo, DistanceAttack);
  const std::vector<Candidate> inReach = TargetsWithin(reach);
  return inReach.empty() ? nullptr : inReach.front().target;
}

void AICharacterControllerNav::StartPatrol(int fromTicks, int toTicks) {
  aiState = 1;
  aiTime = RandomRange(fromTicks, toTicks);
  PositionTarget = PatrolPoint();
}

void AICharacterControllerNav::Strike() {
  const float now = Time::Now();
  // Tested on decisions, not frames, so a blow falls on the first striking decision after the
  // delay.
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

}  // namespace online
