/*
 * Turns touches into a steering vector for the sky-diver and moves the camera that trails it.
 * Drags are measured inside the stick's own widget and kept as a vector no longer than 1, which
 * the axis readers prefer to the keyboard. The camera works out its follow rate each late frame
 * from the fall speed and the flight state.
 */
#include "offline/battle/skydive/fly_controls.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "offline/battle/skydive/player_fly_controller.h"

namespace offline::battle {
namespace {

constexpr float kFallingCameraRate = 0.5f;
constexpr float kCanopyCameraRate = 5;
constexpr float kSpeedPerRate = 5;  ///< Metres a second of fall for each unit of follow rate.

}  // namespace

void Flycontroljoystick::OnStart() { Bgimage = node().Get<engine::Image>(); }

float Flycontroljoystick::Horizontal() const {
  return inputvector.x != 0 ? inputvector.x : engine::Input::Axis("Horizontal");
}

float Flycontroljoystick::Vertical() const {
  return inputvector.z != 0 ? inputvector.z : engine::Input::Axis("Vertical");
}

void Flycontroljoystick::OnDrag(const engine::PointerEvent& event) {
  const Ref<engine::Widget> area = node().Get<engine::Widget>();
  if (!area) return;
  const auto local = area->ScreenToLocal(event.position);
  const Vec2 size = area->Size();
  if (!local || size.x <= 0 || size.y <= 0) return;
  // With the pivot at the lower right corner, x runs from -1 to 0 and y from 0 to 1.
  const Vec2 share = *local / size;
  // Maps the widget to -1 to 1 on both axes: a share of (-0.5, 0.5) gives zero, and the corner (0,
  // 1) gives (1, 1), shortened to about (0.71, 0.71).
  inputvector = engine::ClampLength(Vec3(2 * share.x + 1, 0, 2 * share.y - 1), 1);
  if (Joystickimage) {
    if (const auto knob = Joystickimage->node().Get<engine::Widget>()) {
      knob->SetAnchoredPosition({inputvector.x * size.x / 2, inputvector.z * size.y / 2});
    }
  }
}

// A press counts as a drag, so the stick answers before the finger moves.
void Flycontroljoystick::OnPointerDown(const engine::PointerEvent& event) { OnDrag(event); }

void Flycontroljoystick::OnPointerUp(const engine::PointerEvent&) {
  inputvector = engine::kZero;
  if (!Joystickimage) return;
  if (const auto knob = Joystickimage->node().Get<engine::Widget>()) {
    knob->SetAnchoredPosition(Vec2(0));
  }
}

void Followplayercharacter::OnLateFrame() {
  if (!Followobj || !Lookobj) return;
  const float fallSpeed = Playerrigidbody ? engine::Length(Playerrigidbody->Velocity()) : 0;
  // A fall of 50 m/s gives rate 10. Before the jump a body at rest gives 0, so the camera keeps
  // its place and just turns.
  speed = fallSpeed / kSpeedPerRate;
  if (_playerflycontroller && _playerflycontroller->Flycount == 1) {
    speed = kCanopyCameraRate;
  } else if (_playerflycontroller && _playerflycontroller->IsJumped && speed == 0) {
    // Without this the camera would stay behind while the fall has no speed yet.
    speed = kFallingCameraRate;
  }
  node().SetPosition(
      engine::Lerp(node().Position(), Followobj->Position(), speed * engine::Time::Delta()));
  node().LookAt(Lookobj->Position());
}

}  // namespace offline::battle
