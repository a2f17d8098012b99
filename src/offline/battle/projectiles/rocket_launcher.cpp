/*
 * Launches rockets out of a pool that fills on demand: the "fire" message takes an idle rocket, or
 * makes one while the pool is below its limit, then poses and launches it.
 */
#include "offline/battle/projectiles/rocket_launcher.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "offline/battle/weapons/raycastfire.h"

namespace offline::battle {

void RocketLauncher::ListMessages(engine::MessageTable& table) const {
  table.Add("fire", &RocketLauncher::fire);
}

void RocketLauncher::fire() {
  const Ref<raycastfire> rays = node().Get<raycastfire>();
  if (!rays || !rays->CheckIsLauncher || !rocket) return;
  const Ref<Node> flying = FreeRocket();
  if (!flying) return;
  const Vec3 from = launchPoint ? launchPoint->Position() : node().Position();
  flying->SetPose(from, node().Rotation());
  flying->SkipInterpolation();
  flying->SetActive(true);
  if (const Ref<engine::RigidBody> body = flying->Get<engine::RigidBody>()) {
    // A reused rocket can still carry motion from its last flight, so spin is cleared and velocity
    // replaced outright.
    body->SetAngularVelocity({});
    body->SetVelocity(node().Forward() * launchSpeed);
  }
}

Ref<Node> RocketLauncher::FreeRocket() {
  for (const Ref<Node>& spare : rockets) {
    if (spare && !spare->IsActiveSelf()) return spare;
  }
  // With a maximum of 3 and three rockets active, the shot is dropped until one of them is
  // switched off.
  if (static_cast<int>(rockets.size()) >= maximum) return nullptr;
  const Ref<Node> made = engine::Instantiate(rocket, node().Position(), node().Rotation());
  made->SetActive(false);
  rockets.push_back(made);
  return made;
}

}  // namespace offline::battle
