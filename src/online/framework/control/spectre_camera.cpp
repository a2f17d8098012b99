/*
 * Keeps a camera at a fixed offset from a point and turns it smoothly towards that point. The
 * point is either set once or refreshed each late frame from a followed node.
 */
#include "online/framework/control/spectre_camera.h"

#include "online/framework/core/corvo.h"
#include "online/framework/players/player_manager.h"

namespace online {

using namespace engine;

void SpectreCamera::OnStart() {
  if (Corvo::playerManager) Corvo::playerManager->Spectre = node();
  LookAtPosition = node().Position() + node().Forward() * kFirstLook;
  audioList = node().Get<AudioListener>();
  // A body may have been given to it before its node first came on.
  if (!lookAtSomething) Active(false);
}

void SpectreCamera::LookingAt(Vec3 position) {
  LookAtPosition = position;
  lookAtSomething = true;
}

// A null target still switches the camera on but ends the following, so the view stays where it
// was.
void SpectreCamera::LookingAtObject(Ref<Node> target) {
  Active(true);
  LookAtObject = target;
  lookAtSomething = target != nullptr;
}

void SpectreCamera::Active(bool active) {
  if (const Ref<Camera> camera = node().Get<Camera>()) camera->SetEnabled(active);
}

void SpectreCamera::OnLateFrame() {
  if (LookAtObject) LookAtPosition = LookAtObject->Position();
  if (!lookAtSomething) return;
  const Vec3 toTarget = LookAtPosition - node().Position();
  // A zero vector has no direction to turn to, so the old rotation is kept.
  if (SqrLength(toTarget) > 0) {
    node().SetRotation(
        Slerp(node().Rotation(), LookRotation(toTarget), Time::Delta() * kFollowGlide));
  }
  node().SetPosition(LookAtPosition + PositionOffset);
}

}  // namespace online
