#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/net/net_behaviour.h"

namespace online {

class CharacterSystem;

enum class BlendAxis { X = 0, Y = 1, Z = 2 };

/// Carries the owner's view pitch to every peer, where the character's upper body turn is
/// smoothed from it.
class CharacterAnimation : public engine::NetBehaviour {
 public:
  static constexpr float kTurnRate = 30;  ///< Share of the way to the target turn, per second.

  engine::Ref<engine::Animator> animator;
  std::string UpperChest = "UpperChest";  ///< The bone that the turn is meant for.
  engine::Ref<engine::Node> headCamera;   ///< The first-person camera rig when not set.
  engine::Quat UpperBodyRotation;
  BlendAxis Axis = BlendAxis::Z;
  engine::Vec3 Offset;  ///< Degrees added on every axis.
  float Speed = -1;     ///< Degrees of turn per degree of pitch.
  engine::Ref<CharacterSystem> character;
  engine::Synced<float> cameraRotationSync = 0;  ///< The owner's pitch, degrees.
  float timeTmpsending = 0;

  void Declare(engine::NetSchema& schema) const override;
  void OnStart() override;
  void OnFrame() override;

  void CmdCameraUpdate(float pitch);

 private:
  void ReportPitch();
  void FollowPitch();
};

}  // namespace online
