/*
 * Waits out `DisableDelay`, then watches the speed of one limb each frame until the whole body can
 * be frozen and this component removed.
 */
#include "online/framework/damage/ragdoll_replace.h"

#include "engine/physics/collider.h"

namespace online {

using namespace engine;

void RagdollReplace::OnStart() {
  timeTemp = Time::Now();
  if (RootRagdoll) return;
  for (const Ref<RigidBody>& body : node().GetAllInChildren<RigidBody>()) {
    if (&body->node() == &node()) continue;
    RootRagdoll = body->node();
    return;
  }
}

void RagdollReplace::OnFrame() {
  if (Time::Now() < timeTemp + DisableDelay) return;
  const Ref<RigidBody> root = RootRagdoll ? RootRagdoll->Get<RigidBody>() : nullptr;
  // Compares squares: 0.01 means a speed of 0.1. Without a root body, the delay alone decides.
  if (root && SqrLength(root->Velocity()) > kRestSpeedSquared) return;
  for (const Ref<RigidBody>& body : node().GetAllInChildren<RigidBody>()) body->SetKinematic(true);
  for (const Ref<Collider>& collider : node().GetAllInChildren<Collider>()) collider->Destroy();
  Destroy();
}

}  // namespace online
