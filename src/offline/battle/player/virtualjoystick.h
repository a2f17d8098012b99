#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// The on-screen move stick: a background with a knob, read as two axes that fall back to the
/// keyboard's. The keys stand in for a thumb, so they move nothing while a page covers the stick
/// or the stick is hidden. The background's pivot must be its lower right corner.
class Virtualjoystick : public engine::PointerHandler {
 public:
  /// A finger is on the stick.
  static inline bool isJoystickmoving = false;
  /// The finger on the stick, or -1.
  static inline int Fingerid = -1;
  /// The finger on the fire button, or -1.
  static inline int Fingerid1 = -1;

  Ref<engine::Image> Joystickimage;  ///< The knob.
  Vec3 inputvector;                  ///< x right, z up; length at most 1.

  float Horizontal() const;
  float Vertical() const;

  /// Records the finger that pressed the fire button.
  static void StoreFingerId1();
  /// Records the newest touch for the look camera.
  static void StoreTouchId();

  void OnStart() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const engine::PointerEvent& event) override;

 private:
  void Release();
  /// Whether a thumb could reach the stick now: it shows and nothing covers its centre.
  bool KeysReachIt() const;

  Ref<engine::Image> Bgimage;
};

}  // namespace offline::battle
