/*
 * Gives bots' brains their shared steps, leaving what to do with a target to code built on them.
 * StartBrain returns true on the server alone, once the timers and the start point are set; the
 * idle sound, the decision pace and the patrol point all count from those.
 */
#include "online/modes/bot_brain.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"

namespace online {

using namespace engine;

bool BotBrain::StartBrain() {
  character = node().Get<CharacterSystem>();
  navAgent = node().Get<NavAgent>();
  AImange = Corvo::aiManager;
  if (!IsServer()) {
    // Clients follow the server's reports of where the bot is.
    if (navAgent) navAgent->SetEnabled(false);
    return false;
  }
  if (navAgent) navAgent->avoidancePriority = RandomRange(0, 100);
  positionTemp = node().Position();
  aiState = 0;
  const float now = Time::Now();
  attackTemp = soundTime = now;
  soundTimeDuration = RandomRange(0.0f, IdleSoundDelay);
  // Spread the bots' decisions over the frames rather than have them all think at once.
  timeTmp = now - RandomRange(0.0f, 1 / AIUpdateRate);
  // A bot is nobody's: it gets no rank and no win.
  if (character) character->NetID = -1;
  return true;
}

void BotBrain::MakeIdleSound(float now) {
  if (now <= soundTime + soundTimeDuration) return;
  character->PlayIdleSound();
  soundTimeDuration = RandomRange(0.0f, IdleSoundDelay);
  soundTime = now;
}

bool BotBrain::DecisionDue(float now) {
  // At the default 8 decisions a second, one falls due once 0.125 s have passed. The clock
  // restarts from now, so a slow frame brings one late decision and no burst to catch up.
  if (now <= timeTmp + 1 / AIUpdateRate) return false;
  timeTmp = now;
  return true;
}

void BotBrain::WalkTo(Vec3 position) {
  // Measured from the goal last asked for, so small moves add up: a target drifting 0.4 m a call
  // is passed over at 0.4 and 0.8 and gets a new path at 1.2.
  if (hasGoal_ && Distance(goal_, position) < kReplanDistance) return;
  goal_ = position;
  // A missing agent or a refused path leaves no goal, so the next call tries again.
  hasGoal_ = navAgent && navAgent->SetDestination(position);
}

bool BotBrain::IsLivingOther(const Ref<Node>& target) const {
  // Comparing roots also rules out tagged child nodes of the bot itself.
  if (!target || target->Root() == node().Root()) return false;
  const Ref<CharacterSystem> other = target->Get<CharacterSystem>();
  return other && other->IsAlive;
}

std::vector<BotBrain::Candidate> BotBrain::TargetsWithin(float reach) {
  if (!AImange) AImange = Corvo::aiManager;
  if (!AImange) return {};
  const Vec3 here = node().Position();
  std::vector<Candidate> inReach;
  for (const std::string& tag : TargetTag) {
    const TargetCollectorPtr collector = AImange->FindTargetTag(tag);
    if (!collector) continue;
    for (const Ref<Node>& target : collector->Targets) {
      if (!IsLivingOther(target)) continue;
      const float distance = Distance(here, target->Position());
      if (distance <= reach) inReach.push_back({distance, target});
    }
  }
  // Stable, so that of two as near the first listed wins.
  std::ranges::stable_sort(inReach, {}, &Candidate::distance);
  return inReach;
}

Vec3 BotBrain::PatrolPoint() const {
  const float z = RandomRange(-PatrolRange, PatrolRange);
  const float x = RandomRange(-PatrolRange, PatrolRange);
  return positionTemp + Vec3(x, 0, z);
}

}  // namespace online
