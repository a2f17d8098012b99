#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"

namespace offline::arms {

using namespace engine::vocabulary;

/// The walker of the keyboard-and-mouse arms set: walks, runs, crouches and jumps its character
/// controller, and plays footsteps by the ground's tag.
class PlayerMovement : public engine::Component {
 public:
  Ref<engine::CharacterController> playerControl;  ///< Of this node, taken at start.
  float walkSpeed = 4;                             ///< Metres a second.
  float runSpeed = 3;                              ///< Added to the walking speed while running.
  float crouchSpeed = 2;                           ///< Metres a second.
  Ref<Node> cam;                                   ///< The view camera, lowered while crouching.
  float jumpSpeed = 10;                            ///< Half the upward speed of a jump, m/s.
  float gravity = 20;                              ///< m/s².
  bool isCrouching = false;
  bool isJumping = false;
  bool isZooming = false;
  std::vector<engine::SoundPtr> concreteSurface;
  std::vector<engine::SoundPtr> grassSurface;
  Ref<engine::AudioSource> randomSound;  ///< Of this node, taken at start.
  Vec3 moveDirection;                    ///< Only its vertical part lasts between frames.
  Vec3 cameraStartPos;                   ///< Standing, local.
  Vec3 cameraEndPos;                     ///< Crouching, local.
  float cameraMaxPosY = -2;              ///< How far crouching lowers the camera.
  float lerpTime = 0.2f;                 ///< Seconds to crouch or to stand up.
  float currentLerpTime1 = 0;
  float currentLerpTime2 = 0;

  /// A step's sound, when standing on ground tagged "Concrete" or "Grass".
  void Footsteps();

  void OnStart() override;
  void OnFrame() override;

 private:
  void Walk();
  void Jump();
  void Crouch();
  void SimpleMove(Vec3 velocity);
};

}  // namespace offline::arms
