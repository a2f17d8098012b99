/*
 * While Touch_Enable is set, moves the handle to the pointer's viewport height and derives
 * ZoomValue from the handle, until the left button is released.
 */
#include "offline/battle/player/zoom_script.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace offline::battle {

void ZoomScript::OnCreate() {
  myScript = this;
  Height_Total = Height_Max - Height_Min;
}

void ZoomScript::OnDestroy() {
  if (myScript == this) myScript = nullptr;
}

void ZoomScript::OnFrame() {
  if (!Touch_Enable) return;
  const Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera || !SliderObj) return;
  const Vec3 point = camera->ScreenToViewportPoint(engine::Input::MousePosition());
  Pos_Touch = Vec2(point);
  if (point.y >= Height_Min && point.y <= Height_Max && Height_Total != 0) {
    const float share = (SliderObj->Position().y - Height_Min) / Height_Total;
    // With ends 0 and 1, a handle at 0.5 gives 0.5 * 1 * 10 * 2 = 10; the cast drops any fraction.
    ZoomValue = static_cast<int>(share * Height_Max * 10 * 2);
    SliderObj->SetPosition({SliderObj->Position().x, point.y, 10});
  }
  // Tested last, so the frame of the release still moves the handle.
  if (engine::Input::WasReleased(engine::Key::kMouseLeft)) Touch_Enable = false;
}

}  // namespace offline::battle
