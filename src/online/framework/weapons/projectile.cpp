/*
 * Ends a projectile's flight and leaves its successor. The server alone times the flight and
 * destroys the node; OnNetworkDestroy then makes Spawn at the pose the local copy had reached.
 */
#include "online/framework/weapons/projectile.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace online {

using namespace engine;

void Projectile::Declare(NetSchema& schema) const { DamageBase::Declare(schema); }

void Projectile::OnStart() { timeTemp = Time::Now(); }

void Projectile::OnStartClient() {
  // The server's copy flies; the others follow the pose it publishes.
  if (IsServer()) return;
  if (const Ref<RigidBody> body = node().Get<RigidBody>()) body->SetKinematic(true);
}

void Projectile::OnFrame() {
  if (IsServer() && Time::Now() >= timeTemp + Duration) node().Destroy();
}

void Projectile::OnNetworkDestroy() {
  // A node torn down because the application quits leaves nothing behind.
  if (isQuitting || !Spawn) return;
  const Ref<Node> made = Instantiate(Spawn, node().Position(), node().Rotation());
  // A template without a DamageBase is still made, just with no owner to pass on.
  if (const Ref<DamageBase> owner = made->Get<DamageBase>()) {
    owner->OwnerID = *OwnerID;
    owner->OwnerTeam = *OwnerTeam;
  }
}

void Projectile::PositionUpdate(Vec3 position, Quat rotation, int id) {
  OwnerID = id;
  node().SetPosition(position);
  node().SetRotation(rotation);
}

}  // namespace online
