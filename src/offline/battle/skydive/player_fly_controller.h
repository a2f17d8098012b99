#pragma once

#include <optional>
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

#include "engine/core/geometry.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/message.h"
#include "engine/ui/graphic.h"

namespace offline::battle {
using namespace engine::vocabulary;

class CreateAIfromchopper;
class Enableallgraphics;
class Flycontroljoystick;

/// The player's sky-diver. It rides in the helicopter until the jump button, a 15 s countdown or
/// the helicopter's course sends it out; then it falls, steered by the fly joystick, opens its
/// canopy, and on touching the ground hands over to the first-person player.
class Playerflycontroller : public Component {
 public:
  static inline Ref<Playerflycontroller> Obj;

  static constexpr int kDiverLayer = 27;          ///< The helicopter and the divers.
  static constexpr int kCountdown = 15;           ///< Seconds of riding before an automatic jump.
  static constexpr float kJumpLeadIn = 1.5f;      ///< Seconds from the jump to the free fall.
  static constexpr float kCanopyRayLength = 100;  ///< Nearer than this to anything: open.
  static constexpr float kGroundRayLength = 5;    ///< Nearer than this: the ground is reached.
  static constexpr float kGraphicsHeight = 300;   ///< Below it the full graphics come on.
  static constexpr float kAutoJumpZ = -800;       ///< The helicopter past this: jump.
  static constexpr float kSpeedCap = 70;          ///< Metres a second; the drag grows above it.
  static constexpr float kLandingLift = 5;        ///< The walker appears this far above the diver.
  static constexpr float kDropHeight = 15;        ///< Where the left control key drops the diver.

  /// Bools "Jump", "Fly", "Uplean", "Downlean", "Leftlean", "Rightlean", "Boostnow", "Continue";
  /// trigger "Parachute".
  Ref<engine::Animator> Playeranim;
  Ref<engine::Animator> Cameraanimator;  ///< Trigger "Idle" as the canopy opens.
  Ref<engine::RigidBody> Playerrigidbody;
  Ref<Node> prachuteobj;  ///< The canopy: scale 0 hidden, 1 shown.
  Ref<engine::MeshRenderer> Parachuterenderobj;
  List<engine::MeshPtr> Allparachutemats;  ///< One is picked at random for each mission.
  Ref<Node> Camfollowobj;
  Ref<Node> Camerobj;  ///< The sky-dive camera rig.
  Ref<Node> Mapcamera;
  Ref<Node> Chopper;
  Ref<Node> Targetobj;  ///< Goes on landing.
  Ref<Node> Windobj;
  List<Ref<Node>> Allguns;  ///< Carried on the body; only the chosen one shows.
  Ref<engine::Text> Autodivetext;
  Ref<engine::AudioSource> Thissource;  ///< The fall's loop.
  List<engine::SoundPtr> Clips;         ///< 0 gliding, 1 diving.
  Ref<engine::AudioSource> Jumpsoundsource;
  List<engine::SoundPtr> Jumpsounds;
  engine::SoundPtr Parachuteopendclip;
  Ref<Flycontroljoystick> _Joystick;
  Ref<Enableallgraphics> _Enableallgraphicsref;
  engine::LayerMask _layermaskval;
  /// Where the diver is held while it falls, in x and z, so that it cannot come down beyond the
  /// ground that the fight can be walked to from; none holds it nowhere.
  std::optional<engine::Rect> heldWithin;

  bool IsJumped = false;  ///< The free fall has begun.
  int Flycount = 0;       ///< 0 free fall, 1 canopy open.
  bool Isreachedground = false;
  bool IsEnabledgraphics = false;
  bool Iscontinuenow = false;
  float vertical = 0;
  float horizontal = 0;
  float diff = 0.15f;  ///< The joystick's dead zone for pose changes.
  float dragvalue = 0;
  int temptimercont = kCountdown;  ///< Seconds left on the countdown.

  /// Leaves the helicopter; once a mission.
  void Jumpnow();
  /// Opens the canopy; once, and only in the free fall.
  void OpenParachute();
  /// Clip events of the body.
  void Makeidlenow();
  void Makecontinuenow();
  void Makecamstable() {}
  void Setdirectionobj(float) {}

  bool HasLanded() const { return landed_; }

  void ListMessages(engine::MessageTable& table) const override;
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnDestroy() override;

 private:
  void CheckDivetext();
  void Flynow();
  void Movechopperfalse();
  void Resetall();
  void Playersound(int clip);
  void ChoosePose();
  void SteerCanopy(float step);
  void CheckGroundreachedfunc();
  void KeepWithinHold();
  void Land();
  Ref<CreateAIfromchopper> Helicopter() const;

  bool jumpRequested_ = false;
  bool canopyOpened_ = false;
  bool landed_ = false;
};

}  // namespace offline::battle
