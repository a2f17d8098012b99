#pragma once

#include "engine/physics/character_controller.h"

namespace engine {

/// The capsule of one body state, such as standing or crouching.
struct MotorPreset {
  Vec3 Center{0, 0.9f, 0};
  float Height = 1.8f;
  float Redius = 0.3f;
  Vec3 FPSCamOffset{0, 1.5f, 0};
};

/// Walks the `CharacterController` of its node: acceleration, gravity, jumps and ladders.
class CharacterMotor : public Component {
 public:
  List<MotorPreset> presets{MotorPreset{}};
  float groundAcceleration = 45;  ///< Metres a second, each second.
  float airAcceleration = 10;
  float gravity = 20;
  float maxFallSpeed = 55;
  float jumpHeight = 1.1f;

  /// False on a copy that another peer moves: the motor then only feels for the ground.
  bool isEnabled = true;
  int MovementIndex = 0;    ///< The preset in force.
  Vec3 inputMoveDirection;  ///< The wanted velocity, in the world.
  bool inputJump = false;
  bool isClimbing = false;  ///< No gravity, and the input's vertical part counts.
  bool climb = false;       ///< No gravity in the next step, for a ladder that does the lifting.
  float boostMults = 1;     ///< Multiplies the wanted velocity.

  bool grounded = false;
  Vec3 groundNormal;  ///< Zero in the air.
  Vec3 velocity;

  /// Forgets velocity and input.
  void Reset();

  void OnPhysicsStep() override;
  void OnLateFrame() override;

 private:
  void ApplyPreset(CharacterController& controller) const;
  void Walk(CharacterController& controller);

  bool jumpWasAsked_ = false;  ///< In a frame since the last step.
};

}  // namespace engine
