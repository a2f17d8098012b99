#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace offline::battle {
using namespace engine::vocabulary;

class Playerflycontroller;

/// The on-screen stick that steers the sky-diver. Without a finger on it, the keyboard's axes.
class Flycontroljoystick : public engine::PointerHandler {
 public:
  Ref<engine::Image> Bgimage;        ///< Its own image, found when it starts.
  Ref<engine::Image> Joystickimage;  ///< The knob.
  Vec3 inputvector;                  ///< x sideways, z forward.

  float Horizontal() const;
  float Vertical() const;

  void OnStart() override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
};

/// A camera that trails the diver, faster as it falls faster.
class Followplayercharacter : public Component {
 public:
  Ref<Node> Followobj;
  Ref<Node> Lookobj;
  Ref<engine::RigidBody> Playerrigidbody;
  Ref<Playerflycontroller> _playerflycontroller;
  float speed = 5;

  void OnLateFrame() override;
};

}  // namespace offline::battle
