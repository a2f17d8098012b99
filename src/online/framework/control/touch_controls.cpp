/*
 * Turns finger movement and widget presses into the named axes and buttons of VirtualInput, where
 * other code can read them like real input.
 */
#include "online/framework/control/touch_controls.h"

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace online {

using namespace engine;

void VirtualStick::Follow(const PointerEvent& event) {
  const Ref<Widget> base = node().Get<Widget>();
  const std::optional<Vec2> local = base ? base->ScreenToLocal(event.position) : std::nullopt;
  if (!local) return;
  const Rect area = base->LocalRect();
  const float radius = std::min(area.width, area.height) / 2;
  if (radius <= 0) return;
  // With an area of 200 by 100 the radius is 50: a finger 30 right of the centre gives 0.6, and
  // one 80 right gives 1.6, cut back to 1.
  Vec2 offset = (*local - area.Centre()) / radius;
  if (Length(offset) > 1) offset /= Length(offset);
  held_ = true;
  Publish(offset);
  if (knob) knob->SetAnchoredPosition(offset * radius);
}

void VirtualStick::LetGo() {
  held_ = false;
  Publish(Vec2(0));
  if (knob) knob->SetAnchoredPosition(Vec2(0));
}

void VirtualStick::Publish(Vec2 offset) {
  VirtualInput::SetAxis(horizontalAxis, offset.x);
  VirtualInput::SetAxis(verticalAxis, offset.y);
}

void VirtualStick::OnFrame() {
  if (!held_) Publish({Input::Axis(horizontalAxis), Input::Axis(verticalAxis)});
}

// Without this, a stick disabled under a finger would stay held and keep its last axis values.
void VirtualStick::OnDisable() { LetGo(); }

void VirtualLookPad::OnDrag(const PointerEvent& event) { motion_ += event.delta; }

void VirtualLookPad::OnLateFrame() {
  VirtualInput::SetAxis("Touch X", motion_.x);
  VirtualInput::SetAxis("Touch Y", motion_.y);
  // Motion adds up between late frames, so it must be cleared here or a resting finger would go on
  // turning the view.
  motion_ = Vec2(0);
}

void VirtualButton::Press() { VirtualInput::SetButton(button, true); }

void VirtualButton::Release() { VirtualInput::SetButton(button, false); }

}  // namespace online
