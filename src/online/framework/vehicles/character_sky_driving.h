#pragma once

#include "engine/net/net_behaviour.h"

namespace online {

class CharacterSystem;
class PlayerView;

/// A character's way down from the plane: free fall, the parachute and the landing. The server
/// decides the jump and the landing; the parachute may be opened by its owner.
class CharacterSkyDriving : public engine::NetBehaviour {
 public:
  static constexpr float kLandingGrace = 2;  ///< Seconds after the jump before a landing counts.

  engine::Ref<engine::Node> Parachute;  ///< Shown while it is open.
  engine::Ref<CharacterSystem> character;
  engine::Ref<PlayerView> view;
  float UpForce = 10;       ///< Metres a second that the open parachute takes off the fall.
  float ViewDistance = 10;  ///< Metres from the diver to the free camera.
  bool isJumpped = false;
  bool isGrounded = false;
  bool IsGrounded = false;  ///< The motor's, this frame.
  engine::Synced<bool> Released = false;
  float timeTmp = 0;
  float TimeReleaseParachute = 5;  ///< Seconds from the jump until it opens by itself.
  float timeReleaseTmp = 0;

  void Declare(engine::NetSchema& schema) const override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void ListMessages(engine::MessageTable& table) const override;

  void OnOutOfVehicle(bool needparachute);
  /// Opens the parachute during the fall; at any other time it does nothing. Whether it opened.
  bool ReleaseParachute();

  void CmdJumpOutThePlane();
  void RpcJumpOutThePlane();
  void CmdReleaseParachute();
  void CmdLanded();
  void RpcLanded();

 private:
  void ChangeState(std::uint8_t state);
};

}  // namespace online
