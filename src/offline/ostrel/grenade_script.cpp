/*
 * Takes a pooled grenade through one throw. Enabling resets it, then `SetTarget` or `DropGrenade`
 * releases it and starts two timers, one for the explosion and one that permits warnings. The
 * first collision after that permission alerts nearby fighters. Detonation deactivates the node,
 * and disabling cancels whatever calls are still due.
 */
#include "offline/ostrel/grenade_script.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/message.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/object_pool.h"
#include "offline/ostrel/target_script.h"

namespace ostrel {

void GrenadeScript::OnCreate() {
  myRigidBody = node().Get<engine::RigidBody>();
  // Kept because the warning squares `warningRadius` in place; a reused grenade would otherwise
  // start at 49 instead of 7.
  authoredWarningRadius_ = warningRadius;
  if (myRigidBody) myRigidBody->SetUseGravity(false);
}

void GrenadeScript::OnEnable() {
  // A grenade handed out again starts as a new one.
  CancelCalls();
  warned = false;
  canBeWarnedYet = false;
  hasTarget = false;
  warningRadius = authoredWarningRadius_;
  if (myRigidBody) {
    // Without gravity it stays where the thrower holds it until it is released; speeds left from
    // the previous flight are cleared as well.
    myRigidBody->SetUseGravity(false);
    myRigidBody->SetVelocity(engine::kZero);
    myRigidBody->SetAngularVelocity(engine::kZero);
  }
}

void GrenadeScript::ListMessages(engine::MessageTable& table) const {
  table.Add("SetTarget", &GrenadeScript::SetTarget);
}

void GrenadeScript::SetTarget(Vec3 position) {
  target = position;
  // Must come before `Launch`, whose 45-degree tilt is added to this aim.
  node().LookAt(position);
  if (myRigidBody) myRigidBody->SetUseGravity(true);
  hasTarget = true;
  Launch();
}

void GrenadeScript::Launch() {
  const Vec3 from = node().Position();
  const float d = engine::Length(engine::Flat(target - from));
  const float h = target.y - from.y;
  const float g = engine::Gravity().y;
  // Flight time of a 45-degree throw, where height = distance - fall. For 10 m on level ground and
  // gravity of -10, t is the root of 10 / 5, about 1.414 s. The speed below is then 10 / 1.414 *
  // 1.414 = 10 m/s; the factor 1.414 turns horizontal speed into speed along the slope, and mass
  // turns it into an impulse.
  const float t = std::sqrt(std::abs((h - d) / (-g * 0.5f)));
  const float mass = myRigidBody ? myRigidBody->Mass() : 1;
  // A point as high above as it is far away gives no flight time: it is simply dropped.
  const float speed = hasTarget && t > 1e-4f && g != 0 ? (d / t) * 1.414f * mass : 0;
  node().Rotate({-45, 0, 0});
  if (myRigidBody) {
    myRigidBody->SetKinematic(false);
    myRigidBody->AddForce(node().Forward() * speed, engine::ForceMode::kImpulse);
  }
  CallAfter(timeTilExplode, &GrenadeScript::Detonate);
  CallAfter(timeUntilWarningCanBeGiven, &GrenadeScript::AllowWarning);
}

void GrenadeScript::DropGrenade() {
  if (myRigidBody) {
    myRigidBody->SetKinematic(false);
    myRigidBody->SetUseGravity(true);
  }
  // Lets go of the hand, so the grenade no longer moves with the soldier.
  node().SetParent(nullptr);
  CallAfter(timeTilExplode, &GrenadeScript::Detonate);
  CallAfter(timeUntilWarningCanBeGiven, &GrenadeScript::AllowWarning);
}

void GrenadeScript::OnCollisionEnter(const engine::Collision&) {
  // Contacts before the delay has passed, such as with the thrower, don't use up the single
  // warning.
  if (!canBeWarnedYet || warned) return;
  // Squared to compare with squared distances: 7 becomes 49.
  warningRadius *= warningRadius;
  const auto controller = ControllerScript::currentController;
  const Vec3 here = myRigidBody ? myRigidBody->WorldCentreOfMass() : node().Position();
  if (controller) {
    const List<Target> targets = controller->GetCurrentTargets();
    for (const Target& fighter : targets) {
      if (!fighter.transform || !fighter.targetScript) continue;
      const Vec3 at = fighter.transform->Position();
      if (engine::SqrDistance(at, here) >= warningRadius) continue;
      const auto blocker = engine::Linecast(at, here, layerMask, engine::Triggers::kIgnore);
      // A line that ends on the grenade's own collider is not shielded; anything else in between
      // spares the fighter the warning.
      if (blocker && !blocker->colliderNode->IsWithin(node())) continue;
      fighter.targetScript->WarnOfGrenade(node(), warningRadius + runAwayBuffer);
    }
  }
  warned = true;
}

void GrenadeScript::Detonate() {
  if (!explosion) {
    engine::LogWarning("No explosion object assigned to grenade!");
  } else if (PoolExists()) {
    Explosionobj = TakeFromPool(pool::kExplosion);
    if (Explosionobj) Explosionobj->SetPose(node().Position(), Quat());
  }
  node().SetActive(false);
}

}  // namespace ostrel
