#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/net/net_behaviour.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel.h"

namespace online {

enum class MortorType { Rear = 0, Front = 1, FourWheel = 2 };

/// The engine, gears, steering and brakes of a car. The server runs the wheels; the clients
/// follow its steering angle and engine note.
class CarControl : public engine::NetBehaviour {
 public:
  static constexpr float kBrakeTorque = 1000;  ///< Newton metres on the rear wheels.
  /// Sideways slip, as a share of the wheel's speed, beyond which a tyre skids.
  static constexpr float kSkidSlip = 0.5f;
  static constexpr float kMaxPitch = 2;

  MortorType Type = MortorType::Rear;
  engine::Ref<engine::Wheel> Wheel_FL;
  engine::Ref<engine::Wheel> Wheel_FR;
  engine::Ref<engine::Wheel> Wheel_RL;
  engine::Ref<engine::Wheel> Wheel_RR;
  engine::List<float> GearRatio;  ///< At least one.
  int CurrentGear = 0;
  float EngineTorque = 600;
  float MaxEngineRPM = 3000;  ///< Shifts up at or above.
  float MinEngineRPM = 1000;  ///< Shifts down at or below.
  float SteerAngle = 10;      ///< Degrees at full lock.
  engine::Ref<engine::Node> COM;
  float Speed = 0;       ///< Km/h.
  float maxSpeed = 150;  ///< Km/h above which the engine gives no torque.
  engine::Ref<engine::AudioSource> skidAudio;
  engine::Ref<engine::AudioSource> engineAudio;  ///< The car's first sound when not set.
  float EngineRPM = 0;
  float motorInput = 0;
  bool IsEngineStarted = false;
  engine::Vec2 inputAxis;  ///< Steering and throttle for the next frame only.
  bool inputBrake = false;
  engine::Synced<float> steerAngleTemp = 0;
  engine::Synced<float> audiopitch = 0;
  float latestMotorInput = 0;

  void Declare(engine::NetSchema& schema) const override;
  void OnStart() override;
  void OnFrame() override;

  void Controller(engine::Vec2 input, bool brake);
  void StartEngine(bool on) { IsEngineStarted = on; }

 private:
  void FollowServer();
  void RunWheels();
  void ChooseGear();
  void ApplyTorque();
  bool IsDriven(const engine::Ref<engine::Wheel>& wheel) const;
  std::array<engine::Ref<engine::Wheel>, 4> Wheels() const;
  float Ratio() const;
  void SetPitch(float pitch);

  engine::Ref<engine::RigidBody> body_;
};

}  // namespace online
