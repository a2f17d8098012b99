#pragma once

#include "engine/scene/component.h"

namespace offline::arms {

using namespace engine::vocabulary;

/// Mouse look for the arms set: pitches this camera, turns the body, and shakes the main camera
/// while an explosion is near or a gun asks for it.
class CameraController : public engine::Component {
 public:
  Ref<Node> playerBody;  ///< Turned left and right.
  float mouseSensitivity = 2;
  Ref<Node> activeObject;    ///< Switched on when the look is created.
  float shakePower = 0.05f;  ///< Metres at most.
  float shakeDuration = 0.3f;
  Ref<Node> mainCamera;      ///< Found at creation: the node of the camera that draws the world.
  float slowdownAmount = 1;  ///< How fast a shake runs out.
  bool canShake = false;     ///< The shake switch.
  Vec3 startPosition;        ///< The main camera's resting local position.
  float initialDuration = 0;
  float xAxisClamp = 0;  ///< Pitch gathered from the mouse, degrees.

  void OnCreate() override;
  void OnFrame() override;

 private:
  void Look();
  void NoticeExplosions();
  void Shake();
};

}  // namespace offline::arms
