/*
 * Turns a press or drag on the background into a vector that Horizontal and Vertical hand out,
 * with the keyboard filling in for an axis that reads zero. Presses and drags go through OnDrag,
 * while pointer-up and disabling go through Release, so vector and knob change together. The
 * finger ids are static and need no instance to be read.
 */
#include "offline/battle/player/virtualjoystick.h"

#include "engine/input/input.h"
#include "offline/battle/player/camera_controlles_assaults.h"

namespace offline::battle {

namespace {

/// The finger id of the newest touch, or -1 when nothing touches, as with the mouse.
int NewestFinger() {
  const List<engine::Touch>& touches = engine::Input::Touches();
  return touches.empty() ? -1 : touches.back().fingerId;
}

}  // namespace

void Virtualjoystick::OnStart() { Bgimage = node().Get<engine::Image>(); }

// Being hidden in mid-drag must end the drag here, or the last vector and the static flag would
// outlive it.
void Virtualjoystick::OnDisable() {
  if (isJoystickmoving) Release();
}

void Virtualjoystick::OnDrag(const engine::PointerEvent& event) {
  const Ref<engine::Widget> background = node().Get<engine::Widget>();
  if (!background) return;
  const std::optional<Vec2> local = background->ScreenToLocal(event.position);
  if (!local) return;
  const Vec2 size = background->Size();
  if (size.x <= 0 || size.y <= 0) return;
  // The background's pivot is its lower right corner, so x runs -1..0 and y 0..1 across it.
  const Vec2 share = *local / size;
  // Maps both axes to -1..1: a touch a quarter of the width from the left edge has share.x -0.75
  // and gives -0.5. The clamp keeps diagonals and drags beyond the edge at full tilt, so a corner
  // gives about 0.71 on each axis.
  inputvector = engine::ClampLength(Vec3(2 * share.x + 1, 0, 2 * share.y - 1), 1);
  if (Joystickimage) {
    if (const auto knob = Joystickimage->node().Get<engine::Widget>()) {
      knob->SetAnchoredPosition({inputvector.x * size.x / 2, inputvector.z * size.y / 2});
    }
  }
}

void Virtualjoystick::OnPointerDown(const engine::PointerEvent& event) {
  OnDrag(event);
  isJoystickmoving = true;
  Fingerid = NewestFinger();
}

void Virtualjoystick::OnPointerUp(const engine::PointerEvent&) { Release(); }

void Virtualjoystick::Release() {
  inputvector = {};
  if (Joystickimage) {
    if (const auto knob = Joystickimage->node().Get<engine::Widget>())
      knob->SetAnchoredPosition({});
  }
  isJoystickmoving = false;
  Fingerid = -1;
}

bool Virtualjoystick::KeysReachIt() const {
  const Ref<engine::Widget> background = node().Get<engine::Widget>();
  if (!background || !node().IsActive()) return false;
  const List<Ref<Node>> hits = engine::RaycastUi(background->ScreenRect().Centre());
  // The front hit may be the background or anything below it in the tree, such as a child knob.
  return !hits.empty() && hits.front()->IsWithin(&node());
}

float Virtualjoystick::Horizontal() const {
  // Each axis falls back separately, so a stick pushed straight up still lets the keys steer
  // sideways.
  if (inputvector.x != 0) return inputvector.x;
  return KeysReachIt() ? engine::Input::Axis("Horizontal") : 0;
}

float Virtualjoystick::Vertical() const {
  if (inputvector.z != 0) return inputvector.z;
  return KeysReachIt() ? engine::Input::Axis("Vertical") : 0;
}

void Virtualjoystick::StoreFingerId1() { Fingerid1 = NewestFinger(); }

void Virtualjoystick::StoreTouchId() {
  const Ref<CameraControllesAssaults> look = CameraControllesAssaults::myScript;
  // Each pass overwrites the one before, so the last touch in the list wins; with no touches the
  // old id and point stay.
  for (const engine::Touch& touch : engine::Input::Touches()) {
    CameraControllesAssaults::CamerafingerId = touch.fingerId;
    if (look) look->firstPoint = Vec3(touch.position, 0);
  }
}

}  // namespace offline::battle
