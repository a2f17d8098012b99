/*
 * Turns movement, look and action commands into calls on the character, its motor, its driver and
 * the held item. Outside the free view, Aim only stores the look input and its sensitivities, and
 * OnFrame applies them: zoom first, because it can replace the sensitivities, then the fading of
 * boost and recoil, then the rotation. With a camera rig the body takes the yaw and the rig the
 * pitch; without one the body takes both. The angles in force glide towards the `temp` ones, so
 * code that sets a heading has to set both.
 */
#include "online/framework/control/fps_controller.h"

#include <cmath>

#include "online/framework/character/character_system.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/vehicles/character_driver.h"
#include "online/framework/vehicles/character_sky_driving.h"
#include "online/framework/weapons/fps_item_equipment.h"

namespace online {

using namespace engine;

namespace {

/// How much of the look sensitivity a stick or mouse of that size gets this frame: small motions
/// start slow and speed up, so that fine aiming stays fine.
float LookAcceleration(float size) {
  // A size of 0.5 in a frame of 0.02 s gives 80 * 0.5 * 0.02 = 0.8, and so a multiplier of 0.1 +
  // 0.9 * 0.8 = 0.82.
  const float rate = size < 1 ? 80.0f : size < 5 ? 200.0f : 800.0f;
  return Lerp(0.1f, 1.0f, rate * size * Time::Delta());
}

/// A turn about the vertical, with pitch and roll left out.
Quat HeadingOf(Quat rotation) {
  Vec3 forward = rotation * kForward;
  forward.y = 0;
  // Looking straight up or down leaves no horizontal part to face, so the result is no turn at
  // all.
  return SqrLength(forward) > 0 ? LookRotation(forward) : Quat();
}

}  // namespace

void FPSController::OnStart() {
  if (!character) character = node().Get<CharacterSystem>();
  if (!motor) motor = node().Get<CharacterMotor>();
  if (!PlayerView) PlayerView = node().Get<online::PlayerView>();
  if (!Driver) Driver = node().Get<CharacterDriver>();
  if (!SkyDrive) SkyDrive = node().Get<CharacterSkyDriving>();
  if (const Ref<RigidBody> body = node().Get<RigidBody>()) body->SetFrozen(kFreezeRotation);
  // The heading it starts with is the look's own yaw, so that the camera rig under the body,
  // which takes the same base rotation, is not turned by it twice.
  const Quat start = node().LocalRotation();
  const Quat heading = HeadingOf(start);
  // Holds only what the start rotation has besides its heading: an upright body yawed by 90
  // degrees leaves the identity here and 90 in `rotationX`. It must be set before FaceHeading,
  // which multiplies by it.
  originalRotation = Inverse(heading) * start;
  FaceHeading(Degrees(std::atan2((heading * kForward).x, (heading * kForward).z)));
  if (const Ref<Camera> camera = MainCamera()) fovTemp = fovTarget = camera->fieldOfView;
}

Ref<FPSCamera> FPSController::Rig() const { return PlayerView ? PlayerView->FPSCamera : nullptr; }

Ref<Camera> FPSController::MainCamera() const {
  const Ref<FPSCamera> rig = Rig();
  return rig ? rig->MainCamera : nullptr;
}

bool FPSController::TakesInput() const {
  return character && character->IsMine && (MouseLock::MouseLocked() || MouseLock::IsMobileControl);
}

void FPSController::MoveCommand(Vec3 direction, bool jump) {
  // Seated, the same keys steer the ride, and jump brakes it.
  if (Driver && Driver->DrivingSeat) return Drive(Vec2(direction.x, direction.z), jump);
  if (std::abs(direction.z) >= kDeadZone) {
    // With auto-run on, a push past the dead zone in either direction becomes full forward, and
    // `run` records that the run has begun.
    if (verticalAxis >= 1) {
      run = true;
      direction.z = static_cast<float>(verticalAxis);
      if (character) character->Sprint = true;
    }
  } else if (run) {
    // The first call with the stick back at rest after such a run ends auto-run. MobileController
    // sees the zero and switches its toggle off.
    run = false;
    verticalAxis = 0;
    if (character) character->Sprint = false;
  } else {
    // Kept as the game has it: a stick at rest asks for a sprint, which only counts once moving.
    direction.z = static_cast<float>(verticalAxis);
    if (character) character->Sprint = true;
  }
  Move(direction);
  Jump(jump);
}

void FPSController::Move(Vec3 direction) {
  if (!character) return;
  inputDirection = direction;
  const float size = Length(direction);
  // Squares the length for finer slow walking: half a push moves at 0.25, and a diagonal of length
  // 1.41 is capped at 1.
  if (size > 0) direction = Normalize(direction) * std::pow(std::min(1.0f, size), 2.0f);
  const Ref<OrbitCamera> orbit = PlayerView ? PlayerView->freeCamera : nullptr;
  if (PlayerView && PlayerView->View == PlayerViewType::FreeView && orbit) {
    const float yaw = orbit->node().EulerAngles().y;
    // The body faces where the orbit camera looks. Both yaw angles follow, or ApplyLook would turn
    // the body back to the old heading.
    rotationX = rotationXtemp = yaw;
    node().SetRotation(Euler(0, yaw, 0));
  }
  const Ref<FPSCamera> rig = Rig();
  // Only the heading of the view is used, so looking up or down does not tilt the walking
  // direction.
  const Quat heading = HeadingOf(rig ? rig->node().Rotation() : node().Rotation());
  character->MoveTo(heading * direction);
}

void FPSController::Jump(bool jump) {
  // The motor gets the state on every call, release included, while the character is told only
  // when it is true.
  if (motor) motor->inputJump = jump;
  if (jump && character) character->Jump();
}

void FPSController::Sprint(bool sprint) {
  if (character) character->Sprint = sprint;
}

void FPSController::Aim(Vec2 direction) {
  sensitivityXMult = LookAcceleration(std::abs(direction.x));
  sensitivityYMult = LookAcceleration(std::abs(direction.y));
  if (!PlayerView || PlayerView->View != PlayerViewType::FreeView) {
    mouseDirection = direction;
    return;
  }
  const Ref<OrbitCamera> orbit = PlayerView->freeCamera;
  if (orbit && orbit->IsRunning()) {
    orbit->Aim(direction);
    orbit->Target = node().Root();
  }
}

void FPSController::Reload() {
  if (character) character->Reload();
}

Ref<Node> FPSController::RayPointer() {
  const Ref<FPSCamera> rig = Rig();
  // Without a rig or pointer the body's own node serves, so Interactive and Checking still have a
  // ray to pass on.
  return rig && rig->RayPointer ? rig->RayPointer : Ref<Node>(node());
}

void FPSController::Interactive() {
  if (!character) return;
  const Ref<Node> pointer = RayPointer();
  character->Interactive(pointer->Position(), pointer->Forward());
}

void FPSController::Checking() {
  if (!character) return;
  const Ref<Node> pointer = RayPointer();
  character->Checking(pointer->Position(), pointer->Forward());
}

Ref<FPSItemEquipment> FPSController::FPSItem() const {
  return character && character->inventory ? character->inventory->FPSEquipment : nullptr;
}

// MobileController calls this every frame it has a controller, so an item gets a release on each
// frame the button is up, not once per press.
void FPSController::Trigger1(bool fire) {
  const Ref<FPSItemEquipment> item = FPSItem();
  if (!item) return;
  if (fire) {
    item->Trigger();
  } else {
    item->OnTriggerRelease();
  }
}

// PlayerInputController passes the press rather than the held state, so the release follows on the
// next call even if the button stays down.
void FPSController::Trigger2(bool fire) {
  const Ref<FPSItemEquipment> item = FPSItem();
  if (!item) return;
  if (fire) {
    item->Trigger2();
  } else {
    item->OnTrigger2Release();
  }
}

void FPSController::Sit() {
  if (character) character->Sit();
}

void FPSController::Zoom(float fov) {
  fovTarget = fov;
  // Each call toggles. When it switches zoom off, the target just set lasts only until ApplyZoom
  // puts `fovTemp` back.
  zooming = !zooming;
}

void FPSController::Zoom(float fov, Vec3 offset) {
  Zoom(fov);
  // Read after the toggle, so leaving the zoom clears the offset.
  aimPosition = zooming ? offset : kZero;
}

void FPSController::Boost(float mult) {
  if (motor) motor->boostMults = mult;
}

void FPSController::Climb(float speed) {
  if (!motor) return;
  motor->climb = true;
  if (const Ref<CharacterController> body = node().Get<CharacterController>()) {
    // Scaled by the frame time, so the climbing speed does not depend on the frame rate.
    body->Move(Vec3(0, speed * Time::Delta(), 0));
  }
}

void FPSController::HideGun(bool visible) {
  if (const Ref<Camera> camera = MainCamera()) camera->SetEnabled(visible);
}

void FPSController::SwithView() {
  if (PlayerView) PlayerView->SwithView();
}

void FPSController::SwithSideView() {
  if (PlayerView) PlayerView->SwithViewSide();
}

void FPSController::FixedRotation() {
  mouseDirection = Vec2(0);
  rotationX = rotationY = rotationXtemp = rotationYtemp = 0;
}

void FPSController::FaceHeading(float degrees) {
  rotationX = rotationXtemp = degrees;
  rotationY = rotationYtemp = 0;
  // Applied here at once, because ApplyLook runs only while TakesInput holds.
  node().SetLocalRotation(originalRotation * AngleAxis(degrees, kUp));
}

bool FPSController::OutVehicle() {
  const bool opened = SkyDrive && SkyDrive->ReleaseParachute();
  if (!Driver) return opened;
  // Read before the call that leaves the vehicle, since the result has to tell whether there was
  // one.
  const bool seated = Driver->CurrentVehicle != nullptr;
  Driver->OutVehicle();
  return opened || seated;
}

void FPSController::Drive(Vec2 axis, bool jump) {
  if (Driver) Driver->Drive(axis, jump);
}

void FPSController::OnFrame() {
  if (!TakesInput()) return;
  ApplyZoom();
  // Eases back to 1: a boost of 3 in a frame of 0.02 s falls to 3 - 2 * 0.02 = 2.96.
  if (motor) motor->boostMults += (1 - motor->boostMults) * Time::Delta();
  kickPower -= kickPower * kKickFade;
  ApplyLook();
}

void FPSController::ApplyZoom() {
  if (zooming) {
    // The look slows with the zoom: a target of 20 against the camera's own 40 gives 0.5. This
    // replaces the sensitivities that Aim has set.
    const float scale = fovTemp > 0 ? fovTarget / fovTemp : 1;
    sensitivityXMult = Lerp(0.1f, scale, Time::Delta() * std::abs(mouseDirection.x) * 60);
    sensitivityYMult = Lerp(0.1f, scale, Time::Delta() * std::abs(mouseDirection.y) * 60);
  } else {
    fovTarget = fovTemp;
  }
  if (const Ref<Camera> camera = MainCamera()) {
    // Closes half the gap each frame: from 40 towards 20 it goes to 30, 25, 22.5.
    camera->fieldOfView += (fovTarget - camera->fieldOfView) / 2;
  }
  if (const Ref<FPSCamera> rig = Rig()) {
    rig->aimOffset = aimPosition;
    rig->zooming = zooming;
  }
}

void FPSController::ApplyLook() {
  rotationXtemp += mouseDirection.x * sensitivityX * sensitivityXMult;
  rotationYtemp += mouseDirection.y * sensitivityY * sensitivityYMult;
  const float glide = DampingSpeed * Time::Delta();
  rotationX = Lerp(rotationX, rotationXtemp, glide);
  rotationY = Lerp(rotationY, rotationYtemp, glide);
  if (rotationX >= 360 || rotationX <= -360) {
    // Whole turns are dropped from both, so that a flick of more than a turn keeps its heading.
    const float turns = std::trunc(rotationX / 360) * 360;
    // With 725 in force and 730 as the target, 720 comes off both, which leaves 5 and 10 and the
    // same glide between them.
    rotationX -= turns;
    rotationXtemp -= turns;
  }
  if (character) {
    // Read each frame, so a change of body state limits the pitch at once.
    const BodyStatePreset& state = character->CurrentBodyState();
    maximumY = state.FPSCameraMaxY;
    minimumY = state.FPSCameraMinY;
  }
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationY = ClampAngle(rotationY, minimumY, maximumY);
  // The target is limited too, or a pull beyond the limit would pile up and have to be undone
  // before the view moved back.
  rotationYtemp = ClampAngle(rotationYtemp, minimumY, maximumY);

  // Recoil is added only to the result and not to the stored angles, so the view settles back as
  // `kickPower` fades.
  const Quat yaw = AngleAxis(rotationX + kickPower.x, kUp);
  const Quat pitch = AngleAxis(rotationY + kickPower.y, kLeft);
  if (const Ref<FPSCamera> rig = Rig()) {
    rig->node().SetLocalRotation(originalRotation * pitch);
    node().SetLocalRotation(originalRotation * yaw);
  } else {
    node().SetLocalRotation(originalRotation * yaw * pitch);
  }
}

}  // namespace online
