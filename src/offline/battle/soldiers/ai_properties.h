#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/component.h"

namespace ostrel {
class AnimationScript;
class BaseScript;
class CoverFinderScript;
class GunScript;
class HealthScript;
class RotateToAimGunScript;
class SoundScript;
class TargetScript;
}  // namespace ostrel

/// The mission's AI soldiers: the game's glue around the soldier AI, the sky-dive that brings
/// them, and how their deaths drive the mission.
namespace offline::battle {
using namespace engine::vocabulary;

/// On every mission soldier, beside its soldier-AI scripts: wires them, chooses the bullet from the
/// pool, gives the soldier its team and sends it after the player, registers it with the mission,
/// pauses and resumes it, and plays its footsteps.
class AIproperties : public Component {
 public:
  enum class Teamtype { AIteam1 = 0, AIteam2 = 1, Playerteam = 2 };
  enum class Bullettype {
    Rifle = 0,
    Smg = 1,
    Sniper = 2,
    Shotgun = 3,
    Missile2 = 4,
    Dualbullet1 = 5,
    Dualbullet2 = 6,
    Laserbullet = 7,
    Sixbulletset = 8,
    Eightbullet = 9,
    Machinebullet = 10,
    DroneDualbullet = 11,
  };
  enum class Granadetype { Granade1 = 0, Granade2 = 1 };

  Teamtype AIteamtype = Teamtype::AIteam1;
  Bullettype _Currentbullettype = Bullettype::Rifle;
  Granadetype _currentgranade = Granadetype::Granade1;
  Ref<engine::Animator> AIanim;  ///< The body's animator.
  Ref<Node> Guneffects;          ///< Switched on by every shot; off while paused or dead.
  Ref<Node> Botdeadparticle;     ///< Switched on at death.
  float Stopingdistance = 0.5f;  ///< Metres; the agent stops up to 5 beyond it.
  bool IsHuman = false;          ///< Makes no footstep sound.
  bool IsDrone = false;          ///< Never wanders.
  float Damagevalue = 5;         ///< A bullet's damage to soldiers; set with the team.
  float Damagetoplayer = 1;      ///< A shot's damage to the player.
  Ref<engine::AudioSource> BotAudiosource;
  List<engine::SoundPtr> Movesounds;

  /// The pool index of each bullet type, by `Bullettype`.
  static int PoolIndexOf(Bullettype type);

  void SetTeamsNow();
  void SetSearchbehaviournow();
  void SetWanderNow();
  void SetPatrolbehaviournow();
  void SetEngageNow();
  void SetSearchnow();
  /// Pauses the soldier; a second pause changes nothing.
  void Disableallcomponents();
  /// Resumes a paused soldier; one that is not paused is left alone.
  void Enableallcomponents();
  void Disablemapicon();
  void CheckBotMoveSound();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void ListMessages(engine::MessageTable& table) const override;

  Ref<ostrel::BaseScript> _Basescriptref;
  Ref<ostrel::RotateToAimGunScript> _Rotatetoaimref;
  Ref<ostrel::SoundScript> _Soundscriptref;
  Ref<ostrel::CoverFinderScript> _Coverfinderref;
  Ref<ostrel::GunScript> _Gunscript;
  Ref<ostrel::AnimationScript> _Animationscriptref;
  Ref<ostrel::TargetScript> _Targetscriptref;
  Ref<ostrel::HealthScript> _Healthscriptref;
  Ref<engine::NavAgent> _Thisagent;
  float StoreNavigationspeed = 0;
  int Randomnum = 0;

 private:
  /// The death check's first step: off the map and the mission's list, the gun effects off.
  void Dying();
  void RebuildBehaviours();
  void SetPausableScripts(bool on);

  bool paused_ = false;
};

}  // namespace offline::battle
