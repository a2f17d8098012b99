#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contacts.h"
#include "engine/render/camera.h"

namespace offline::battle {
using namespace engine::vocabulary;

/// The final-bullet kill-cam that ends a won mission. Switched on with the player's kill-cam set,
/// it blanks the player's cameras, shows the chosen gun, and flies a bullet at the soldier whose
/// kill met the target, a camera close behind widening its view as the bullet speeds up. At the
/// soldier it pushes the body, runs its death check, shows an impact, and asks for level complete
/// 3 s later.
class Finalbullet : public Component {
 public:
  static constexpr float kStartSpeed = 0.5f;      ///< Metres a second.
  static constexpr float kSpeedStep = 0.5f;       ///< Added each physics step.
  static constexpr float kStartFieldOfView = 15;  ///< Degrees.
  static constexpr float kWidestFieldOfView = 80;
  static constexpr float kFieldOfViewStep = 0.5f;
  static constexpr float kSpinStep = 50;      ///< Degrees a physics step.
  static constexpr float kFeeler = 0.5f;      ///< Metres ahead the bullet looks.
  static constexpr float kPush = 50;          ///< Impulse on the struck body part.
  static constexpr float kCompleteDelay = 3;  ///< Seconds from the impact to level complete.
  static constexpr float kMoveDelay = 0.15f;
  /// Metres beyond the soldier at which a bullet that met nothing counts as arrived.
  static constexpr float kOvershoot = 3;
  static constexpr float kLongestFlight = 8;  ///< Seconds, after which it arrives all the same.

  Ref<engine::RigidBody> Bulletobj;  ///< On this node: the bullet flies along its forward.
  Ref<Node> Bullettransform;         ///< The visible bullet; spun, and hidden at the impact.
  Ref<engine::Camera> Maincamera;
  Ref<engine::Camera> Weaponcamera;
  Ref<engine::Camera> Followcamera;
  List<Ref<Node>> Allweapons;                ///< Kill-cam gun models, by the shop's gun index.
  List<Ref<engine::Animator>> Allanimators;  ///< The first one's node is hidden meanwhile.
  List<engine::SoundPtr> Clips;              ///< 0 the flight, 1 the impact.
  Ref<engine::AudioSource> Source;
  Vec3 aimOffset{0, 1.1f, 0};  ///< From the soldier's feet to where the bullet flies.

  float speed = kStartSpeed;
  float distance = 0;  ///< From the player to the soldier when the kill-cam starts.
  bool Movenow = false;
  bool Lookcharacternow = false;
  Ref<Node> Characterobj;  ///< What the bullet reached.

  void Enablemovenow() { Movenow = true; }
  void Enabletimescalenow();

  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;
  void OnTriggerEnter(Ref<engine::Collider> other) override;

 private:
  void Begin();
  void Impact(Ref<Node> struck, Vec3 point);
  /// The soldier left standing for the kill-cam dies, whatever the bullet met.
  void FinishVictim();

  bool begun_ = false;
  Vec3 start_;
  float flown_ = 0;  ///< Seconds.
};

}  // namespace offline::battle
