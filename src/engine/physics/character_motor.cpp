#include "engine/physics/character_motor.h"

namespace engine {
namespace {

/// Metres. A copy's position is smoothed, so it does not stand exactly on the ground.
constexpr float kGroundReach = 0.25f;
/// Metres: an upward hair that keeps a level move from settling.
constexpr float kLadderHold = 1e-5f;

}  // namespace

void CharacterMotor::Reset() {
  velocity = inputMoveDirection = kZero;
  inputJump = jumpWasAsked_ = climb = false;
}

void CharacterMotor::OnPhysicsStep() {
  const Ref<CharacterController> controller = node().Get<CharacterController>();
  if (!controller) return;
  ApplyPreset(*controller);
  if (isEnabled && controller->IsEnabled()) {
    Walk(*controller);
    groundNormal = controller->GroundNormal();
  } else {
    groundNormal = controller->FeelGround(kGroundReach);
  }
  grounded = groundNormal != kZero;
  jumpWasAsked_ = climb = false;
}

// A press that lasts one frame may fall between two steps.
void CharacterMotor::OnLateFrame() { jumpWasAsked_ |= inputJump; }

void CharacterMotor::ApplyPreset(CharacterController& controller) const {
  if (!presets.HasIndex(MovementIndex)) return;
  const MotorPreset& preset = presets[MovementIndex];
  controller.SetShape(preset.Redius, preset.Height, preset.Center);
}

void CharacterMotor::Walk(CharacterController& controller) {
  const float seconds = Time::Delta();
  const bool isOnLadder = isClimbing || climb;
  const bool hasFooting = grounded || isOnLadder;
  const float acceleration = hasFooting ? groundAcceleration : airAcceleration;
  float rise = grounded ? 0 : velocity.y;
  velocity =
      MoveTowards(Flat(velocity), Flat(inputMoveDirection) * boostMults, acceleration * seconds);

  if (isOnLadder) {
    velocity.y = rise = isClimbing ? inputMoveDirection.y : 0;
  } else {
    if (grounded && (inputJump || jumpWasAsked_)) rise = std::sqrt(2 * gravity * jumpHeight);
    velocity.y = std::max(rise - gravity * seconds, -maxFallSpeed);
  }

  Vec3 offset = Vec3(velocity.x, (rise + velocity.y) / 2, velocity.z) * seconds;
  // A level move settles onto the ground below; on a ladder that lifts, that would undo the lift.
  if (climb && !isClimbing && offset.y == 0) offset.y = kLadderHold;
  const unsigned contacts = controller.Move(offset);
  if (contacts & CharacterController::kSides) {
    const Vec3 made = ClampLength(Flat(controller.Velocity()), Length(Flat(velocity)));
    velocity = made + kUp * velocity.y;
  }
  if (contacts & CharacterController::kAbove) velocity.y = std::min(velocity.y, 0.0f);
  if (contacts & CharacterController::kBelow) velocity.y = 0;
}

}  // namespace engine
