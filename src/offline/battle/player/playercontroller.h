#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"

/// The offline mission's first-person player.
namespace offline::battle {

using namespace engine::vocabulary;

class Virtualjoystick;
class UIcontrol;

/// The player body: walks a capsule by the move joystick relative to the look camera's yaw, jumps,
/// falls, plays footsteps by the ground, takes damage and reports deaths to the mission, shows the
/// shop's gun, the launcher or the grenade throw, keeps the minimap camera overhead, and starts the
/// final-bullet kill-cam.
class playercontroller : public engine::Component {
 public:
  static inline Ref<playercontroller> Obj;
  /// The assault-family gun is reloading.
  static inline bool IsReloading = false;
  /// The fire button was let go.
  static inline bool Isshootingstopped = false;
  /// Shots and blasts leave the player whole; set only by measurements that watch a whole fight.
  static inline bool Unhurtable = false;

  // Settings.
  float jumpHeight = 2;       ///< Upward speed of a jump, m/s.
  float jumpinterval = 1.5f;  ///< Seconds after a jump or a landing before the next jump.
  float gravity = 20;         ///< m/s² while airborne.
  float runspeed = 8;         ///< m/s when neither shooting, aiming nor crouching.
  float dampTime = 2;         ///< Damping of the body animator's "speed".
  bool isenabled = true;
  bool mb_AutoMove = false;  ///< Walks in place, for presentation.
  /// Switches itself off when created, until the sky-dive lands it.
  bool waitForLanding = true;
  List<int> WeaponDamagevalues;  ///< Ray damage by shop gun index.
  std::vector<engine::SoundPtr> Normalfootsounds, Waterfootsounds, Jumpsounds, Hurtsounds,
      Grenadeclips;

  // Scene references.
  Ref<Node> mycamera;    ///< The look camera's node.
  Ref<Node> weaponRoot;  ///< Holds the arms; its animator is the body animator.
  Ref<engine::AudioSource> myAudioSource, Hurtsoundsource, Grenadesource;
  Ref<Virtualjoystick> _Joystickinput;
  Ref<engine::Animator> Playercamanim;  ///< Triggers "Crouchmode", "Normalmode", "Shake".
  Ref<engine::Animator> Cameranim;      ///< Float "Speed", bools "Shoot" and "Kickback".
  List<Ref<Node>> Allguns;              ///< By shop gun index; 15 is the launcher.
  Ref<Node> MapCamera, Mapset;
  Ref<Node> Grenadeset;        ///< Hand and grenade in view.
  Ref<Node> Grenadescriptref;  ///< Throws a grenade each time it is switched on.
  Ref<Node> Finalset;          ///< The kill-cam set.

  // State.
  float hitpoints = 100;
  bool IsDead = false;
  bool Finalbulletnow = false;
  bool IsThrowingGrenade = false;
  bool IsLauncherenabled = false;
  bool OnGround = false;  ///< On ground that is not water.
  int Assignweapondamagevalue = 0;
  float speed = 4;
  Vec3 moveDirection;

  void DamagePlayer(float damage);
  void Enablefinalbulletnow();
  void EnableGrenadeset();
  void EnableLauncher();
  void DisableLauncher();
  void Hidegun();
  void Showguns();
  void Thrownow();
  void PlayThrowsound();
  void ResetcamerFieldofview();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;
  void OnControllerHit(const engine::ControllerHit& hit) override;
  void ListMessages(engine::MessageTable& table) const override;

 private:
  int ShownGun() const;
  void ShowGun(int index);
  void PlayFootstep();

  Ref<Node> reference;
  Ref<engine::CharacterController> controller;
  Ref<engine::Animator> animator;
  Vec3 targetDirection, forward, right;
  float hor = 0, ver = 0;
  float nextjump = 1.2f;
  float nextstep = 0.5f;
  float stepinterval = 0.3f;
  float _walkspeed = 6;
  float prevfovvalue = 60;
  std::vector<engine::SoundPtr> footSounds;
};

}  // namespace offline::battle
