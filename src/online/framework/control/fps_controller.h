#pragma once

#include "engine/physics/character_motor.h"
#include "online/framework/control/player_view.h"

namespace online {

class CharacterDriver;
class CharacterSkyDriving;
class CharacterSystem;
class FPSItemEquipment;

/// The command layer between the input sources and the local player's character: walking with
/// auto-run, looking with acceleration, recoil and zoom, body states and views.
class FPSController : public engine::Component {
 public:
  static constexpr float kDeadZone = 0.2f;       ///< Of the forward axis, below which it is let go.
  static constexpr float kKickFade = 1.0f / 20;  ///< Share of the recoil lost each frame.

  engine::Ref<CharacterSystem> character;
  engine::Ref<engine::CharacterMotor> motor;
  engine::Ref<online::PlayerView> PlayerView;
  engine::Ref<CharacterDriver> Driver;
  engine::Ref<CharacterSkyDriving> SkyDrive;
  engine::Vec3 inputDirection;
  engine::Vec2 mouseDirection;
  float sensitivityXMult = 1;
  float sensitivityYMult = 1;
  float sensitivityX = 15;
  float sensitivityY = 15;
  float DampingSpeed = 300;
  float minimumX = -360;  ///< Yaw limits, degrees.
  float maximumX = 360;
  float minimumY = -60;  ///< Pitch limits, degrees; the body state's replace them each frame.
  float maximumY = 60;
  float rotationX = 0;  ///< Yaw and pitch in force, degrees.
  float rotationY = 0;
  float rotationXtemp = 0;  ///< Where they are heading.
  float rotationYtemp = 0;
  engine::Quat originalRotation;
  engine::Vec2 kickPower;  ///< Recoil, degrees.
  float fovTemp = 40;      ///< The camera's own field of view.
  float fovTarget = 40;
  engine::Vec3 aimPosition;
  bool zooming = false;
  int verticalAxis = 0;  ///< Auto-run: 1 runs ahead with the stick let go.
  bool run = false;

  void OnStart() override;
  void OnFrame() override;

  void MoveCommand(engine::Vec3 direction, bool jump);
  void Move(engine::Vec3 direction);
  void Jump(bool jump);
  void Sprint(bool sprint);
  void Aim(engine::Vec2 direction);
  /// The held item's primary action: pulled while `fire` holds, released when it stops.
  void Trigger1(bool fire);
  /// Its secondary action, such as aiming.
  void Trigger2(bool fire);
  /// The item in the first-person view, or none.
  engine::Ref<FPSItemEquipment> FPSItem() const;
  void Reload();
  void Sit();
  /// Picks up what the player looks at, within reach.
  void Interactive();
  /// Tells what the player looks at, within reach, that it is looked at.
  void Checking();
  void Zoom(float fov);
  void Zoom(float fov, engine::Vec3 offset);
  void Kick(engine::Vec2 power) { kickPower = power; }
  void Stun(float val) { kickPower.y = val; }
  void Boost(float mult);
  void Climb(float speed);
  void HideGun(bool visible);
  void SwithView();
  void SwithSideView();
  void FixedRotation();
  /// Turns the body to that heading, in degrees, with the view level.
  void FaceHeading(float degrees);
  /// One action for both: in a fall it opens the parachute, in a vehicle it gets out. Whether it
  /// did either.
  bool OutVehicle();
  void Drive(engine::Vec2 axis, bool jump);

  /// The local player's, while the mouse is held for it or touch controls steer it.
  bool TakesInput() const;

 private:
  engine::Ref<FPSCamera> Rig() const;
  engine::Ref<engine::Camera> MainCamera() const;
  void ApplyZoom();
  void ApplyLook();
  engine::Ref<engine::Node> RayPointer();
};

}  // namespace online
