/*
 * Sends the owner's view pitch through a command into a synced variable, from which the other
 * peers turn the upper body. Each frame a character either reports or follows, depending on
 * whether it is the local player's. The owner's own upper body turn is held at identity.
 */
#include "online/framework/survival/character_animation.h"

#include "engine/scene/time.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_camera.h"

namespace online {

using namespace engine;

void CharacterAnimation::Declare(NetSchema& schema) const {
  schema.Variable(&CharacterAnimation::cameraRotationSync);
  schema.Command("CmdCameraUpdate", &CharacterAnimation::CmdCameraUpdate);
}

void CharacterAnimation::OnStart() {
  if (!animator) animator = node().Get<Animator>();
  if (!character) character = node().Get<CharacterSystem>();
  if (headCamera) return;
  if (const Ref<FPSCamera> rig = node().GetInChildren<FPSCamera>()) headCamera = rig->node();
}

void CharacterAnimation::OnFrame() {
  if (!animator || !character) return;
  if (character->IsMine) {
    ReportPitch();
  } else {
    FollowPitch();
  }
}

void CharacterAnimation::CmdCameraUpdate(float pitch) { cameraRotationSync = pitch; }

void CharacterAnimation::ReportPitch() {
  UpperBodyRotation = Quat();
  if (!headCamera) return;
  float pitch = ToEuler(headCamera->LocalRotation()).x;
  // A movement index past the presets simply adds no chest offset.
  if (character->MovementIndex < character->MovementPreset.Count()) {
    pitch += character->MovementPreset[character->MovementIndex].UpperChestOffset;
  }
  const float now = Time::Now();
  // A rate of zero or less sends nothing and must be caught before the division below; a rate of
  // 10 allows one command per 0.1 seconds.
  if (character->currentSendingRate <= 0) return;
  if (now <= timeTmpsending + 1 / character->currentSendingRate) return;
  Raise(&CharacterAnimation::CmdCameraUpdate, pitch);
  timeTmpsending = now;
}

void CharacterAnimation::FollowPitch() {
  const int axis = static_cast<int>(Axis);
  Vec3 target = ToEuler(UpperBodyRotation) + Offset;
  // A pitch of 20 with Speed -1 and an offset of 5 aims at -15 degrees.
  target[axis] = Speed * cameraRotationSync + Offset[axis];
  UpperBodyRotation = Slerp(UpperBodyRotation, Euler(target), Time::Delta() * kTurnRate);
}

}  // namespace online
