/*
 * Moves the player through the character controller and lowers the camera for crouching. Each
 * frame runs walking, then jumping, then crouching, and they share the crouch, jump and zoom
 * flags, so walking sees the jump and crouch state of the previous frame. Footsteps runs apart
 * from this, when called, and picks a sound by the ground's tag.
 */
#include "offline/arms/player_movement.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "offline/arms/movement_keys.h"

namespace offline::arms {

namespace {

using engine::Input;
using engine::Key;

constexpr float kFootReach = 3;        // Metres below the body that a step's ray looks.
constexpr float kCrouchedHeight = -2;  // The fixed local heights that end crouching and standing.
constexpr float kStandingHeight = 0;

}  // namespace

void PlayerMovement::OnStart() {
  playerControl = node().Get<engine::CharacterController>();
  randomSound = node().Get<engine::AudioSource>();
  if (cam) cameraStartPos = cam->LocalPosition();
  cameraEndPos = cameraStartPos + engine::kUp * cameraMaxPosY;
}

void PlayerMovement::OnFrame() {
  if (!playerControl) return;
  Walk();
  Jump();
  Crouch();
}

void PlayerMovement::SimpleMove(Vec3 velocity) {
  // A simple move falls under the controller's own gravity, for this frame.
  const float fall = playerControl->IsGrounded() ? 0 : -9.81f * engine::Time::Delta();
  playerControl->Move((velocity + Vec3(0, fall, 0)) * engine::Time::Delta());
}

void PlayerMovement::Walk() {
  const float h = Input::Axis("Horizontal");
  const float v = Input::Axis("Vertical");
  const auto moveAt = [&](float speed) {
    SimpleMove(node().Right() * h * speed);
    SimpleMove(node().Forward() * v * speed);
  };
  moveAt(isCrouching ? crouchSpeed : walkSpeed);
  const bool running = Input::IsHeld(Key::kLeftShift) && AnyHeld(kMovementKeys);
  // Running is a further move on top of the walking one, so the speeds add up: walkSpeed plus
  // runSpeed.
  if (running && !isCrouching && !isJumping && !isZooming) moveAt(runSpeed);
  if (Input::WasPressed(Key::kMouseRight)) {
    isZooming = true;
  } else if (Input::WasReleased(Key::kMouseRight)) {
    isZooming = false;
  }
}

void PlayerMovement::Jump() {
  if (Input::WasPressed(Key::kSpace) && !isCrouching && !isZooming) {
    isJumping = true;
  } else if (Input::WasReleased(Key::kSpace)) {
    isJumping = false;
  }
  // On the ground the vertical speed starts afresh; in the air it is kept, and gravity wears it
  // down frame by frame. Because isJumping lasts while space is held, landing with the key down
  // jumps again.
  if (playerControl->IsGrounded()) {
    moveDirection = engine::kZero;
    if (isJumping) moveDirection.y = 2 * jumpSpeed;
  }
  moveDirection.y -= gravity * engine::Time::Delta();
  playerControl->Move(moveDirection * engine::Time::Delta());
}

void PlayerMovement::Crouch() {
  if (Input::WasPressed(Key::kC)) isCrouching = !isCrouching;
  if (!cam) return;
  const float height = cam->LocalPosition().y;
  if (isCrouching && height > kCrouchedHeight) {
    // Each direction resets the other's timer, so the next change of stance starts at share 0.
    // With half of lerpTime elapsed the camera is halfway between its two positions.
    currentLerpTime2 = 0;
    const float share = std::clamp(currentLerpTime1 / lerpTime, 0.0f, 1.0f);
    cam->SetLocalPosition(engine::Lerp(cameraStartPos, cameraEndPos, share));
    currentLerpTime1 += engine::Time::Delta();
  } else if (!isCrouching && height < kStandingHeight) {
    currentLerpTime1 = 0;
    const float share = std::clamp(currentLerpTime2 / lerpTime, 0.0f, 1.0f);
    cam->SetLocalPosition(engine::Lerp(cameraEndPos, cameraStartPos, share));
    currentLerpTime2 += engine::Time::Delta();
  }
}

void PlayerMovement::Footsteps() {
  if (!playerControl || !playerControl->IsGrounded() || !randomSound) return;
  // Starts slightly above the node's position so that the ray does not begin in the ground itself.
  const auto hit = engine::Raycast(node().Position() + Vec3(0, 0.1f, 0), -engine::kUp, kFootReach);
  if (!hit) return;
  const Node& ground = *hit->colliderNode;
  const std::vector<engine::SoundPtr>* sounds = nullptr;
  if (ground.HasTag("Concrete")) sounds = &concreteSurface;
  if (ground.HasTag("Grass")) sounds = &grassSurface;
  // Ground with neither tag, or a surface without sounds, stays silent; this also gives the random
  // index below at least one entry to choose.
  if (!sounds || sounds->empty()) return;
  randomSound->clip = (*sounds)[engine::RandomRange(0, static_cast<int>(sounds->size()))];
  randomSound->Play();
}

}  // namespace offline::arms
