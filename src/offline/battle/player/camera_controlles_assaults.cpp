/*
 * Turns finger movement into a yaw and pitch to aim for, and lets the camera ease after them. Each
 * physics step first eases the field of view, then Turn moves rotationX and rotationY, and last
 * FinalRotWithLerp is blended toward them and written to the node with a slight sway. The static
 * _targetFieldOfView sets the turn rate as well as the zoom, so a narrower view also turns more
 * slowly.
 */
#include "offline/battle/player/camera_controlles_assaults.h"

#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"
#include "offline/battle/player/zoom_script.h"
#include "offline/menu/checkslidervalue.h"

namespace offline::battle {

namespace {

bool IsOnJoystick(Vec2 screen) {
  for (const Ref<Node>& hit : engine::RaycastUi(screen)) {
    // The stick is recognised by its node name alone; renamed, its finger would turn the camera
    // too.
    if (hit->Name().find("Joystick") != std::string::npos) return true;
  }
  return false;
}

float TurnFactor() {
  const int step = std::clamp(menu::Checkslidervalue::Sensitivityvalue, 0, 10);
  return static_cast<float>(CameraControllesAssaults::Sensitivityvalues[step]);
}

}  // namespace

void CameraControllesAssaults::OnCreate() {
  myScript = this;
  IsThrowinggrenade = false;
}

void CameraControllesAssaults::OnDestroy() {
  if (myScript == this) myScript = nullptr;
}

void CameraControllesAssaults::OnStart() {
  FinalRotWithLerp = {rotationX, rotationY, 0};
  PlaceCamera();
  // This and speed are static, so a zoom held as the last mission ended would carry over.
  _targetFieldOfView = 60;
  speed = 20;
  _targetCamera = node().Get<engine::Camera>();
}

void CameraControllesAssaults::OnPhysicsStep() {
  if (engine::Time::Scale() == 0 || Ignorenow) return;
  SetFieldOfView();
  Turn();
  const float now = engine::Time::Now();
  // The sway stays within a hundredth of a degree either way.
  extraXVal = std::sin(now) / 100;
  extraYVal = std::cos(now) / 100;
  const float blend = turnSmoothing * engine::Time::Delta();
  FinalRotWithLerp.x = engine::Lerp(FinalRotWithLerp.x, rotationX, blend);
  FinalRotWithLerp.y = engine::Lerp(FinalRotWithLerp.y, rotationY, blend);
  FinalRotWithLerp.z = 0;
  PlaceCamera();
  if (!IsThrowinggrenade && _Camera && Thiscam) _Camera->fieldOfView = Thiscam->fieldOfView;
}

void CameraControllesAssaults::PlaceCamera() {
  node().SetLocalEulerAngles({-FinalRotWithLerp.y + extraXVal, FinalRotWithLerp.x + extraYVal, 0});
}

void CameraControllesAssaults::SetFieldOfView() {
  if (!_targetCamera) return;
  float& field = _targetCamera->fieldOfView;
  const float target = _targetFieldOfView;
  if (field == target) return;
  const float step = speed * engine::Time::Delta();
  // Within 1 degree the value snaps to the target; stepping on would make it swing back and forth
  // around it.
  if (field > target + 1) {
    field -= step;
  } else if (field < target - 1) {
    field += step;
  } else {
    field = target;
  }
}

void CameraControllesAssaults::Turn() {
  const List<engine::Touch>& touches = engine::Input::Touches();
  const float target = _targetFieldOfView;
  const Vec2 screen = engine::Screen::Size();
  const float screenSize = std::max(screen.x, screen.y);
  const float touchScale = static_cast<float>(touches.size()) * 0.5f;
  for (int i = 0; i < static_cast<int>(touches.size()); ++i) {
    const engine::Touch& touch = touches[i];
    const bool live = touch.phase == engine::TouchPhase::kBegan ||
                      touch.phase == engine::TouchPhase::kStationary ||
                      touch.phase == engine::TouchPhase::kMoved;
    // Marked before the turn below, so the stick's finger never turns the view in that step, and
    // it stays ignored if it slides off the stick.
    if (live && IsOnJoystick(touch.position)) Ignorevalue = i;
    if (i != Ignorevalue && screenSize > 0) {
      const Vec2 share = touch.delta / screenSize;
      // At a field of view of 40, one finger and step 5, the factor is 1 * 0.5 * 800 = 400, so a
      // drag over a tenth of the longer screen side turns 40 degrees.
      const float factor = (target / 40) * touchScale * TurnFactor();
      rotationX += share.x * factor;
      rotationY += share.y * factor;
    }
    const bool over =
        touch.phase == engine::TouchPhase::kEnded || touch.phase == engine::TouchPhase::kCanceled;
    if (i == Ignorevalue && Ignorevalue >= 0 && over) Ignorevalue = -1;
    // At a field of view of 60 the pitch is held between -58.5 and 63.
    rotationY = engine::Clamp(rotationY, _minYAngle + target / 40, _maxYAngle + target / 20);
  }
}

void CameraControllesAssaults::ButtonEventDown(Vec3 position) {
  if (!Btn_Zoom) return;
  const Ref<engine::Widget> button = Btn_Zoom->Get<engine::Widget>();
  if (!button || !button->ScreenRect().Contains(Vec2(position))) return;
  if (const auto face = Btn_Zoom->Get<engine::Image>()) {
    face->sprite = face->sprite == Tex_Zoom1 ? Tex_Zoom2 : Tex_Zoom1;
  }
  ZoomCamera();
}

void CameraControllesAssaults::ZoomCamera() {
  zoomMode = !zoomMode;
  if (zoomMode) {
    ExtraZoom();
  } else {
    _targetFieldOfView = 40;
  }
}

void CameraControllesAssaults::ExtraZoom() {
  const int zoom = ZoomScript::myScript ? ZoomScript::myScript->ZoomValue : 0;
  // A ZoomValue of 10 gives 40 - 10 = 30 degrees.
  _targetFieldOfView = static_cast<float>(_targetZoomVal - zoom);
}

}  // namespace offline::battle
