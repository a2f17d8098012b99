#pragma once

#include "engine/ui/pointer.h"

namespace online {

/// A thumb stick: the finger's offset from its centre, up to its rim, becomes the named axes of
/// the on-screen registry. While no finger holds it the keys' own axes pass through, so that a
/// touch screen on a desktop still walks with the keys.
class VirtualStick : public engine::PointerHandler {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  engine::Ref<engine::Widget> knob;  ///< Follows the finger.

  bool TakesDrags() const override { return true; }
  void OnPointerDown(const engine::PointerEvent& event) override { Follow(event); }
  void OnDrag(const engine::PointerEvent& event) override { Follow(event); }
  void OnPointerUp(const engine::PointerEvent&) override { LetGo(); }
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Follow(const engine::PointerEvent& event);
  void LetGo();
  void Publish(engine::Vec2 offset);

  bool held_ = false;
};

/// The area that looks around: each frame's finger motion over it, in pixels, becomes the axes
/// "Touch X" and "Touch Y".
class VirtualLookPad : public engine::PointerHandler {
 public:
  bool TakesDrags() const override { return true; }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnLateFrame() override;
  void OnDisable() override { OnLateFrame(); }

 private:
  engine::Vec2 motion_;
};

/// Holds a button of the on-screen registry down while its widget is pressed.
class VirtualButton : public engine::Component {
 public:
  std::string button = "Jump";

  void Press();
  void Release();
};

}  // namespace online
